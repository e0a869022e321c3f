#pragma once
#include <string>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The manager of the playground ("PlayGround"). The child chooses one of two
// pets (the choice is stored and the scene loaded again), then plays freely
// with the activities of the list; counted actions pay coins into the stored
// total. Every other script of the scene reaches it through `instance`.
class PlayManager : public ObjectScript {
public:
    // The playground's manager, set at its first frame and never cleared: once
    // the playground is left it tests absent.
    static Ref<PlayManager> instance;
    static Ref<PlayManager> Instance() { return instance; }

    Vec3 tempSize{0.0f};           // the local scale IncreaseSize last gave
    Ref<UiScrollView> sb;          // the activity list
    Ref<UiLabel> CoinsText;        // the coin counter; the reward writes the total into it
    int tempInt = 0;               // the total last written by the reward
    Ref<SceneObject> CoinPrefabe;  // the reward coin (a template)
    Ref<SceneObject> CoinBar;      // where reward coins fly to
    Ref<SceneObject> temp;         // the copy the reward spawned last
    std::vector<Picture> words;    // the praise pictures of the reward
    Ref<SceneObject> wordPrefabe;  // the praise object (a template with a PictureView)
    Ref<SceneObject> kitty1;
    Ref<SceneObject> kitty2;
    bool isKitty1 = false;  // the first pet was chosen: it plays the activities
    Ref<SceneObject> Grid;  // the activity list, shown once a pet is chosen
    Ref<SceneObject> kitty1Button;
    Ref<SceneObject> kitty2Button;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> ball;
    std::vector<Ref<SceneObject>> Poses;  // where ball and frisbee land
    int rand = 0;                         // index into Poses of the latest throw
    bool isHit = false;                   // the ball was tapped less than 1.4 s ago
    Ref<SceneObject> tapText;             // the tap hint of ball and frisbee
    Ref<SceneObject> TryAgainText;        // shown when a returning toy is missed
    int coinsCounter = 0;                 // counted actions towards the next reward
    Ref<SceneObject> FrisBee;
    bool isHit2 = false;  // the same for the frisbee
    Ref<SceneObject> HitEffect;  // carries the EffectEmitter moved to a spot and played
    Ref<SceneObject> ropeButton;
    Ref<SceneObject> rope;
    bool isRope = false;  // rope or music chosen: a missed toy shows no try-again
    bool isJumping = false;
    Ref<SceneObject> MusicPlayer;
    Ref<SceneObject> MusicButton;
    Ref<SceneObject> MusicEffect;
    Ref<SceneObject> Kitty1Heart;  // read by no behaviour
    Ref<SceneObject> Kitty2Heart;  // read by no behaviour
    Ref<SceneObject> HeartEffect;  // read by no behaviour
    Ref<SceneObject> HeartTool;    // the heart item ("HeartKiss")
    Ref<SceneObject> BubbleTool;   // shown while heart bubbles rise
    bool isBubble = false;         // bubbles keep being made
    Ref<SceneObject> BubblePrefabe;
    Ref<SceneObject> BubblePos;    // where bubbles are spawned
    Ref<SceneObject> Plant;        // its parent is the plant activity's group
    Ref<SceneObject> waterCatle;   // the watering can ("WaterCatle")
    bool isPlant = false;          // the plant is being watered
    Ref<SceneObject> Piano;
    Ref<SceneObject> PianoButtonParent;
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};  // scratch colour
    Ref<EffectEmitter> pianoParticles;
    bool isPiano = false;
    std::vector<Ref<SoundSource>> pianoSounds;
    Ref<SceneObject> spring;
    Ref<SceneObject> springButton;
    int rand2 = 0;
    Ref<SceneObject> SpringBottom;   // the spring's base, which carries the pet
    Ref<SceneObject> UnicornParent;  // read by no behaviour
    Ref<SceneObject> MudBucket;      // "mudBucket"
    Ref<SceneObject> mudLayer;       // the mud that grows on the mud spot
    Ref<SceneObject> HouseWorking;   // the mud house activity's group
    Ref<SoundSource> bgSound;        // the background music
    Ref<SceneObject> MouthHand;      // pointing hand while the heart is held
    Ref<UiButton> housButton;        // the mud house's button
    Ref<SceneObject> FirstMudHand;
    Ref<SceneObject> WaterBucket;  // "waterBucket"
    Ref<SceneObject> Digger;       // "Digger"
    Ref<SceneObject> HouseGrid;    // the house choice panel
    Ref<SceneObject> HouseGridPos;
    Ref<UiSlider> sl;  // progress of digging and house building
    int currentHouse = 0;
    std::vector<Ref<SceneObject>> Housees;  // each with its parts as children 0, 1, 2
    Ref<SceneObject> secondHand;
    Ref<SceneObject> tool;  // the house tool ("Tool")
    int childNumber = 0;
    Ref<EffectEmitter> fullScreeenEffect;

    static void describe(ClassBuilder<PlayManager>& c);

    void onFirstFrame() override;

    // ---- the pet choice and the way out (bound in the scene data) ------------
    void SelectKityFirst();
    void SelectKitty();
    void Next();
    void Home();
    void PreveLevel(std::string LevelName);
    void LLLLLoadLevel(std::string levelName);
    void SelectMode();
    void RidingLevel();

    // ---- shared by the activities ---------------------------------------------
    // The activity reset every activity's entry runs.
    void DisAbleMudHouse();
    // The five-coin reward; the caller starts it at once.
    Sequence GenrateCoins();
    // Grows obj by 0.1 and shrinks the one grown before among parent's children.
    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);

    // ---- ball and frisbee -----------------------------------------------------
    void BallClick();
    void FrisbeeClick();
    void TapOnBall();
    void TapOnBall2();
    Sequence hit();
    Sequence hit2();
    Sequence BallBack();
    Sequence BallBack2();

    // ---- rope, music, piano and spring ------------------------------------------
    void RopeClick();
    void StartJumping();
    void StopJumping();
    void MusicClick();
    void StartMusic();
    void StopMusic();
    void ShowPiano();
    void PlayPiano();
    void StopPiano();
    void EnableSpring();
    void StartSpring();
    void StopSpring();
    Sequence repos();
    Sequence Jumping();

    // ---- heart bubbles, plant and mud house ---------------------------------------
    void HeartClick();
    void ApplyHeart(Ref<SceneObject> collision);
    void ClearForPlant();
    void PlantTouch();
    void EnableMudHouse();
    void MudLayerTouch();
    void waterLayerTouch();
    void DiggerCollider();
    void SelectHouse();
    void ShowHouse();
    Sequence GenerateBubble(Ref<SceneObject> collision);
    Sequence ReEnable(Ref<SceneObject> heart);
    Sequence BackWaterCatle();
    Sequence StopMud();
    Sequence StopMud2();

    // Bubbles in play at once; the oldest shrinks away for a new one.
    static constexpr int kMaxBubbles = 15;

private:
    enum class Toy { ball, frisbee };
    struct ToyRules;
    static const ToyRules& rulesOf(Toy toy);

    // The pet that plays: the one the child chose.
    Ref<SceneObject> playingPet() const;
    // One counted action of the coin rule.
    void countAction(int threshold);
    void tapOnToy(Toy toy);
    Sequence toyBack(Toy toy);
    Vec3 landingPoint() const;

    // What a chosen activity must not leave running behind it: the rope's hop
    // and its sound, the music's dance, the piano's sway, the spring's bounce,
    // the pet on the spring, the mud house's timed steps.
    void endRunningActivities();
    void spawnBubble();

    // Set while the music's dance runs: a second start neither speeds the pet
    // up again nor grows its pulse.
    bool dancing_ = false;
    Vec3 danceRestScale_{1.0f};
    bool pianoSwaying_ = false;
    bool springBouncing_ = false;
    // The pet's own parent: the spring lends it its base only while it is chosen.
    Ref<SceneObject> petHome_;
    void putOnSpring(const Ref<SceneObject>& pet);
    std::vector<Ref<SceneObject>> bubbles_;  // in the order they came
    bool houseBuilt_ = false;  // the third part stands until another house is chosen
};

}  // namespace careday
