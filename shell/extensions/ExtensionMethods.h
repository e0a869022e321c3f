#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/EaseKind.h"

namespace careday {

// A toolbox of one-line operations over scene objects and the UI, placement,
// tween and array facilities. No state and no instances: call them as
// ExtensionMethods::SetRange(...). Each acts on its first argument; a form
// taking an array does the single-object form to every element in index
// order. An absent object, or one lacking the part an operation works on,
// faults (Active alone skips absent elements).
struct ExtensionMethods {
    ExtensionMethods() = delete;

    using Objects = std::vector<Ref<SceneObject>>;

    // Where a hidden ad panel waits (its anchored position).
    static inline const Vec2 kHiddenAdPosition{-370.0f, -180.0f};
    // getMousePosition places the object this far in front of the camera.
    static constexpr float kMouseDepth = 100.0f;
    // ChangSprite's rectangle: the picture's size times this.
    static constexpr float kChangSpriteRatio = 100.0f;
    static constexpr float kResetTime = 0.3f;
    static constexpr float kDreamTime = 1.0f;
    static constexpr const char* kMainCamera = "Main Camera";
    static constexpr const char* kRewardParticle = "Reward Particle";

    // ---- UI group and rectangle --------------------------------------------
    static void HAdHideAndSetDefaultPos(Ref<SceneObject> object);
    static void HAdHideAndSetPos(Ref<SceneObject> object, Vec2 position);
    // Gives the object a UiGroup when it has none.
    static void EnableDrag(Ref<SceneObject> object, bool mode);
    static void EnableDrag(const Objects& objects, bool mode);
    // Also sets ignoresEnclosingGroups; the array form leaves that alone.
    static void VisibleObj(Ref<SceneObject> object, bool mode);
    static void VisibleObj(const Objects& objects, bool mode);

    // ---- placement by the pointer and by distance --------------------------
    // Through the camera of the shown object named "Main Camera".
    static void getMousePosition(Ref<SceneObject> object);
    // Between the x-y parts of the world positions.
    static float getDistance(Ref<SceneObject> object, Ref<SceneObject> target);

    // ---- UI alpha -----------------------------------------------------------
    static float getAlpha(Ref<SceneObject> object);
    // The sum of the elements' alphas.
    static float getAlpha(const Objects& objects);
    static void setAlpha(Ref<SceneObject> object, float alpha);
    static void setAlpha(const Objects& objects, float alpha);
    static void SetRenderAlpha(Ref<SceneObject> object, float value);

    // ---- tweens ---------------------------------------------------------------
    // Linear, no delay unless said otherwise. A (ScriptRef, onComplete) pair
    // calls onComplete on the scripts of ScriptRef at the end; paramInt is
    // handed to it.
    // As the first moveTo, looping: every pass restarts at the start.
    static void arrowhandAnim(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time);
    // Shows the object and fades its picture's drawn alpha over real seconds
    // (the game's speed factor does not touch it).
    static void FadeTo(Ref<SceneObject> object, float startVal, float endVal, float time);
    static void FadeTo(const Objects& objects, float startVal, float endVal, float time);
    // Shows the object, puts it on start and moves it to end's world position.
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time);
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                       Ref<SceneObject> ScriptRef, const std::string& onComplete);
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                       Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt);
    // Puts the object on start (without showing it) and moves it to position.
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time);
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time,
                       Ref<SceneObject> ScriptRef, const std::string& onComplete);
    // Puts the object on start and moves it to (start x + addX, start y + addY, 0).
    static void moveTo(Ref<SceneObject> object, Ref<SceneObject> start, float addX, float addY, float time);
    // As the first moveTo, there and back again without end.
    static void moveToLoop(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time);
    static void moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                             EaseKind easeType, float time);
    static void moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                             EaseKind easeType, float time, Ref<SceneObject> ScriptRef, const std::string& onComplete);
    static void moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                             EaseKind easeType, float time, Ref<SceneObject> ScriptRef, const std::string& onComplete,
                             int paramInt);
    // Shows the object and brings it from end's world position to where it
    // stands; start is not used.
    static void moveToEffectHome(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                 EaseKind easeType, float time, Ref<SceneObject> ScriptRef,
                                 const std::string& onComplete, int paramInt);
    // Shows the object and brings it from start's world position to where it stands.
    static void moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType, float time);
    static void moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType, float time,
                               Ref<SceneObject> ScriptRef, const std::string& onComplete);
    static void moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType, float time,
                               Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt);
    // From startRotation's world rotation to endRotation's, the tween's default ease.
    static void RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation, Ref<SceneObject> endRotation,
                         float time);
    static void RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation, Ref<SceneObject> endRotation,
                         float time, Ref<SceneObject> ScriptRef, const std::string& onComplete);
    static void RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation, Ref<SceneObject> endRotation,
                         float time, Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt);
    // From startRotation's world rotation to endRotation degrees about z.
    static void RotateToZ(Ref<SceneObject> object, Ref<SceneObject> startRotation, float endRotation, float time);
    static void scaleTo(Ref<SceneObject> object, float x, float y, float z, float time);
    static void scaleTo(Ref<SceneObject> object, float x, float y, float z, float time, Ref<SceneObject> ScriptRef,
                        const std::string& onComplete);
    static void scaleTo(Ref<SceneObject> object, float x, float y, float z, float time, Ref<SceneObject> ScriptRef,
                        const std::string& onComplete, int paramInt);
    static void scaleToLoop(Ref<SceneObject> object, float x, float y, float z, float time);
    // Stops the object's tweens and hides it.
    static void HideHand(Ref<SceneObject> object);

    // ---- numbers in random order -------------------------------------------
    // maxN 0 means the array's length; elements 0..maxN-1 receive 0..maxN-1
    // in random order; a negative maxN leaves the array alone. An array
    // shorter than maxN faults before anything is written. The numbers come
    // from the game's random source (there is no object to reach it through).
    static std::vector<int>& GenerateRandArray(std::vector<int>& numbers, int maxN, RandomSource& random);
    static std::vector<int>& ShuffleArray(std::vector<int>& numbers, RandomSource& random);

    // ---- UI picture -----------------------------------------------------------
    // Picture, rectangle size (the picture's size times ratio), shown or hidden.
    static Ref<SceneObject> SetSprite(Ref<SceneObject> object, const Picture& picture, float ratio, bool visible);
    static Objects& SetSprite(Objects& objects, const Picture& picture, float ratio, bool visible);
    // As SetSprite at ratio 100, the visibility left alone.
    static void ChangSprite(Ref<SceneObject> object, const Picture& picture);
    static Picture GetSprite(Ref<SceneObject> object);

    // ---- numbers ----------------------------------------------------------------
    // Value's place between the limits as a fraction (0 when the limits are
    // equal), or mapped onto the new limits (newStartLimit when the original
    // limits are equal). The object is not used.
    static float SetRange(Ref<SceneObject> object, float Value, float orgStartLimit, float orgEndLimit);
    static float SetRange(Ref<SceneObject> object, float Value, float orgStartLimit, float orgEndLimit,
                          float newStartLimit, float newEndLimit);

    // ---- placement --------------------------------------------------------------
    static Vec3 GetScale(Ref<SceneObject> object);
    // The per-axis sum of the elements' local scales.
    static Vec3 GetScale(const Objects& objects);
    static void SetScale(Ref<SceneObject> object, float s);
    static void SetScale(Ref<SceneObject> object, float x, float y, float z);
    static void SetScale(Ref<SceneObject> object, Ref<SceneObject> target);
    static void SetRotation(Ref<SceneObject> object, float x, float y, float z);
    static void SetRotation(Ref<SceneObject> object, Ref<SceneObject> target);
    static void SetPosition(Ref<SceneObject> object, Vec3 position);
    static void SetPosition(Ref<SceneObject> object, Ref<SceneObject> target);
    static void SetPosition(Ref<SceneObject> object, float x, float y, float z);
    static void SetLocalPosition(Ref<SceneObject> object, Vec3 position);
    static void SetLocalPosition(Ref<SceneObject> object, float x, float y, float z);
    static void SetLocalPosition(Ref<SceneObject> object, Ref<SceneObject> target);
    static Vec3 GetLocalPosition(Ref<SceneObject> object);
    static Vec3 GetPosition(Ref<SceneObject> object);
    // Onto the target, shown or hidden, then EnableDrag(target, true).
    static void SetPositionAndVisible(Ref<SceneObject> object, Ref<SceneObject> target, bool visible);

    // ---- appearing and disappearing ---------------------------------------------
    // Shows the object at StartScale and springs it to endScale.
    static void popUp(Ref<SceneObject> object, float StartScale, float endScale, float time);
    static void popUp(Ref<SceneObject> object, float StartScale, float endScale, float time,
                      Ref<SceneObject> ScriptRef, const std::string& onComplete);
    static void popUp(Ref<SceneObject> object, float StartScale, float endScale, float time,
                      Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt);
    // Grows from nothing to its scale in a second.
    static void DreamShow(Ref<SceneObject> object);
    // Shrinks to nothing in a second; it stays shown.
    static void DreamHide(Ref<SceneObject> object);

    // ---- children ---------------------------------------------------------------
    // array[i] := child i of group; the array needs a slot per child.
    static void getObjectsFromGroup(Objects& array, Ref<SceneObject> group);
    static void getObjectsFromGroup(Ref<SceneObject> object, Objects& array);
    static int Length(Ref<SceneObject> object);

    // ---- state machine ----------------------------------------------------------
    // Shows or hides the object, switches its machine on and enters StateName
    // from its start.
    static void Play(Ref<SceneObject> object, const std::string& StateName, bool Visible);
    static void EnableAnimation(Ref<SceneObject> object, bool mode);
    static void EnableAnimation(const Objects& objects, bool mode);

    // ---- checks and the rest ----------------------------------------------------
    // |dx| < maxX and |dy| < maxY between the world positions.
    static bool CheckHit(Ref<SceneObject> object, Ref<SceneObject> target, float maxX, float maxY);
    // Copies the target's rectangle pivot.
    static void SetPivot(Ref<SceneObject> object, Ref<SceneObject> target);
    static void SetColor(Ref<SceneObject> object, const Rgba& colour);
    // Shows or hides every present element.
    static void Active(const Objects& objects, bool mode);
    // Does nothing: what it should do was never settled.
    static void Active(Ref<SceneObject> object, bool mode);
    // moveTo(object, object, position, 0.3); HideAfterAnim has no effect.
    static void resetObjPos(Ref<SceneObject> object, Vec3 position, bool HideAfterAnim);
    static void BoolControl(std::vector<bool>& flags, bool mode);
    // flags[i] := text[i] is not '0'; the flags need a slot per character.
    static std::vector<bool>& CheckLevels(std::vector<bool>& flags, const std::string& text);
    // The object's name is a whole number.
    static bool NameCheck(Ref<SceneObject> object);
    // A value tween from fromValue to toValue: onUpdate on the scripts of
    // ScriptRef gets every frame's value, onComplete is called at the end.
    static void ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                            Ref<SceneObject> ScriptRef, const std::string& onUpdate);
    static void ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                            Ref<SceneObject> ScriptRef, const std::string& onUpdate, const std::string& onComplete);
    // Moves the world position by (x, y).
    static void ObjectOffset(Ref<SceneObject> object, float x, float y);
    static void FillValue(Ref<SceneObject> object, float value);
    // Moves the shown "Reward Particle" onto the object and plays its effect.
    static void PlayRewardParticle(Ref<SceneObject> object);
    static void SetFill(Ref<SceneObject> object, float value);
    static float GetFill(Ref<SceneObject> object);
    static Rgba GetColor(Ref<SceneObject> object);
};

}  // namespace careday
