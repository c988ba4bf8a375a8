#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/KXEnum.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXSeededRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/io/DateTime.h"
#include "platform/render/RenderTexture.h"

// Enumerations that KXUtils::ParseEnum can read by name are declared with KX_ENUM (KXEnum.h), which
// lists their names beside the enum, found by argument-dependent lookup.
namespace eng {
class RectTransform;
class Animation;
struct AnimationState;
struct AnimationClip;
}  // namespace eng

class KXUtils {
public:
    enum class TimeStringFormat { Format_0_0 = 0, Format_0_00_0 = 1 };

    // Working list of GetAllChildGameObjects, working result of GetChildGO, and the last replacement
    // made by SearchReplace ("before->after", "" when nothing was replaced).
    static std::vector<eng::Ref<eng::GameObject>> gameObjectList;
    static eng::Ref<eng::GameObject> foundTransformGO;
    static std::string searchReplaceResult;

    // ---- shuffles and parsing ----
    template <class T>
    static void ShuffleT_Fisher(std::vector<T>& list) {
        ShuffleT_Fisher(list, static_cast<int>(list.size()));
    }
    // Shuffles the first count elements only.
    template <class T>
    static void ShuffleT_Fisher(std::vector<T>& list, int count) {
        count = std::min(count, static_cast<int>(list.size()));
        if (count < 2) return;
        if (!eng::Random::Scripted()) {
            // The very draws RandBetweenInt would make, on a local copy of the stream.
            eng::Random::State stream = eng::Random::state();
            for (int index = 0; index < count; ++index) {
                int r = KXRandom::BetweenIntFromDraw(0, count - 1 - index, eng::Random::ValueFrom(stream));
                std::swap(list[static_cast<size_t>(index + r)], list[static_cast<size_t>(index)]);
            }
            eng::Random::SetState(stream);
            return;
        }
        for (int index = 0; index < count; ++index) {
            int r = KXRandom::RandBetweenInt(0, count - 1 - index);
            std::swap(list[static_cast<size_t>(index + r)], list[static_cast<size_t>(index)]);
        }
    }
    // amount random swaps drawn from a seeded stream, so the result repeats from its seed.
    template <class T>
    static void Shuffle(KXSeededRandom& random, std::vector<T>& list, int amount) {
        if (list.empty()) return;
        const int last = static_cast<int>(list.size()) - 1;
        for (int n = 0; n < amount; ++n) {
            int i = random.RandBetweenInt(0, last);
            int j = random.RandBetweenInt(0, last);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
    // The value of that name, letter case ignored; none (and a warning) for an unknown name.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view text) {
        for (const auto& entry : KXEnumNames(E{}))
            if (EqualsIgnoreCase(entry.name, text)) return entry.value;
        LogUnknownEnumName(text);
        return std::nullopt;
    }

    // ---- numbers ----
    static float ScaleTo(float a, float b, float o0, float o1, float val);
    static float ScaleToPreLimit(float a, float b, float o0, float o1, float val);
    static float ScaleToUnit(float o0, float o1, float val);
    static float Limit(float min, float max, float val);
    static int Limit(int min, int max, int val);
    static void LimitInt(int min, int max, int& variable);
    static void LimitFloat(float min, float max, float& variable);
    // The result has the sign of mod.
    // Costs and prizes are products of tuning values and saved choices; a product past the int
    // range is held at its edge rather than wrapping to a price of the opposite sign.
    static int SaturatingProduct(std::initializer_list<int64_t> factors);
    static int Mod(int value, int mod);
    static float Mod(float value, float mod);
    static void SwapFloat(float& a, float& b);
    static float Dist2XZ(eng::Vector3 p0, eng::Vector3 p1);
    // One count-up step toward target; false when the value already equals it.
    static bool UpdateIntIncrementer(int& variable, int target);
    static bool UpdateFloatIncrementer(float& variable, float target);
    static std::string PercentString(float value, float total);
    static eng::Color UintHexRGBAToColor(uint32_t rgba);
    static std::string ColorToHex(float c);
    static char IntToHexChar(int n);

    // ---- time and texts ----
    // Whole milliseconds from 1970-01-01 00:00 to the date.
    static int64_t ToEpoch(eng::DateTime date);
    // 1970-01-01 00:00 (kind unspecified) plus the milliseconds.
    static eng::DateTime FromEpoch(int64_t milliseconds);
    // The milliseconds name a moment inside 0001-01-01 ... 9999-12-31 (server data may not).
    static bool IsEpochInRange(int64_t milliseconds);
    // The date as the device culture's short form ("6/1/2026") and long form ("Monday, June 1, 2026").
    static std::string ShortDateString(eng::DateTime date);
    static std::string LongDateString(eng::DateTime date);
    // "dd:hh:mm:ss" when there are days, else "hh:mm:ss".
    static std::string TimeSpan_ToString_DHMS(eng::TimeSpan span);
    static std::string Seconds_ToString_DHMS(float seconds);
    // The device's local year, day of the year, hour, minute and second joined by "_".
    static std::string DateTimeNow_FileNameFriendlyString();
    static void AppendFloatToTimeString(std::string& builder, float time, TimeStringFormat format);
    static std::string GetPlacePostfixString(int place);
    static std::string GetCardinalString(int number);
    // Natural order: digit runs compare as numbers. 0 when either text is missing.
    static int AlphanumericCompareStrings(const std::string* x, const std::string* y);
    static int AlphanumericCompareStrings(std::string_view x, std::string_view y);
    static std::string SanitizeString(std::string_view text);
    static std::string ChangeNumberInString(const std::string& text, const std::string& prefix, int adder);
    static std::string IncrementNumberAtEndOfString(const std::string& text);
    static std::string SearchReplace(const std::string& text, const std::string& oldText, const std::string& newText);
    static std::vector<std::string> CreateUniqueItemList(const std::vector<std::string>& texts);
    static std::map<std::string, int> GetUniqueItemDictionary(const std::vector<std::string>& texts);
    static void LogClean(const std::string& text);
    static std::string GarbageFreeString(const std::string& builder);
    // The fixed 32-bit text hash that names hashed cache files and picks placeholder avatars.
    static int32_t GetStableHashCode(std::string_view text);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // ---- scene objects ----
    static void SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent);
    static void SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent, float scale);
    static void SetTransformParentAndReset(eng::Transform* t, eng::Transform* parent, float x, float y, float z);
    static void CopyGOLocalTransform(eng::GameObject* to, eng::GameObject* from);
    static void SetLayerRecursive(eng::GameObject* obj, int layer);
    static eng::GameObject* GetChildGO(eng::GameObject* obj, const std::string& name);
    static std::vector<eng::GameObject*> GetChildGOList(eng::GameObject* obj, const std::string& name);
    static std::vector<eng::GameObject*> GetAllChildGameObjects(eng::GameObject* obj, bool includeParent);

    // Offsets from the anchors: lower-left (left, bottom), upper-right (right, top).
    static void SetRectTransform(eng::RectTransform* rect, float left, float top, float right, float bottom);
    // The point with x clamped into [x min, x max] and y into [y min, y max].
    static eng::Vector2 ContainVector2InRect(eng::Vector2 point, eng::Rect rect);

    // ---- legacy animation ----
    // The clip of the index-th state in the component's order; none when there are fewer states.
    static std::shared_ptr<eng::AnimationClip> GetClipByIndex(eng::Animation* animation, int index);
    static eng::AnimationState* GetAnimStateByIndex(eng::Animation* animation, int index);
    // The first state whose clip has that name.
    static eng::AnimationState* GetAnimStateByName(eng::Animation* animation, const std::string& name);
    // Sets the state's speed and plays its clip by name; the state, or none when not found.
    static eng::AnimationState* AnimationPlayClipByIndex(eng::Animation* animation, int index, float speed);
    static eng::AnimationState* AnimationPlayClipByName(eng::Animation* animation, const std::string& name,
                                                        float speed);

    // ---- audio ----
    // Applies volumes to the global database's mixer: "Volume_VO", "Volume_SFX", "Volume_Music", in
    // decibels (20 log10 v above 0.01, else -80).
    static void SetMixerVolumes(float voVolume, float sfxVolume, float musicVolume);
    // The same with the player's saved volumes.
    static void SetMixerVolumes();

    // ---- render and physics ----
    // The first render-texture format the device supports of ARGB4444, ARGB1555, ARGB32; ARGB32 when
    // it supports none of them (every device can draw into that one in practice).
    static eng::RenderTextureFormat GetSmallestSupportedRenderTextureFormat();
    // Appends the format to the list when the device supports it.
    static void TestSupportedFormatList(std::vector<eng::RenderTextureFormat>& list, eng::RenderTextureFormat format);
    // The first physics hit of a ray from the point straight down, or the point itself.
    static eng::Vector3 RaycastDown(eng::Vector3 point);

private:
    static eng::AnimationState* PlayState(eng::Animation* animation, eng::AnimationState* state, float speed);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static void LogUnknownEnumName(std::string_view text);
};
