// The salon manager's colour bar button, which depends on the styling companion.
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"

namespace careday {

// PLACEHOLDER-STYLING: body is being written.
void Level1Manager::ShowColorBar() {}

}  // namespace careday
