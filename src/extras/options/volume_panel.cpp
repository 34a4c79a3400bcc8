/*
 * Runs the volume panel on its own layer until OK or the Back key. Buttons change the levels
 * directly in the save data, which are applied in every frame and written out once at the end.
 * There is no way to leave without keeping the changes.
 */
#include "src/extras/options/volume_panel.h"

#include "src/core.h"
#include "src/extras/modal_window.h"

namespace {

constexpr std::string_view kSheet = "volume.spr";

constexpr Point2D kPanelCenter = {kCenterX, 852};
constexpr Point2D kOkAt = {424, 972};
constexpr Point2D kDefaultAt = {145, 963};

// Places are those of the first channel.
constexpr int kChannelPitch = 120;
constexpr Point2D kUpAt = {576, 732};
constexpr Point2D kDownAt = {120, 732};
constexpr Point2D kFirstSegmentAt = {216, 788};
constexpr Point2D kSegmentStep = {38, -4};

constexpr int kFirstSegmentAnimation = 8;

constexpr VolumeType kChannels[] = {kMusicVolume, kEffectVolume};

// The type's number sets the distance down: in channel 1 the up button is at y 732 + 120 = 852.
Point2D InChannel(VolumeType type, Point2D at) { return {at.x, at.y + type * kChannelPitch}; }

}  // namespace

VolumePanel::VolumePanel()
    : volumeDialog_(AnimationShellObject(kSheet, kPanelCenter)),
      segment_(kSheet),
      okButton_(OkButton(kOkAt)),
      defaultButton_(CommandButton(kSheet, "command_0", kDefaultAt)) {
    okButton_.backKey = true;
    for (const VolumeType type : kChannels) {
        channels_[type] = {CommandButton(kSheet, "vol_up_0", InChannel(type, kUpAt), kSoundSwitchOn),
                           CommandButton(kSheet, "vol_down_0", InChannel(type, kDownAt), kSoundSwitchOn)};
    }
}

void VolumePanel::Do() {
    const ScopedLayer layer(LAYER_DIALOG);
    while (!Process()) video.VSyncProcess();
    // The pass that ends the loop above has not called VSyncProcess. When the options window is
    // the caller, its own frame loop does that next.
    systemData->saveIndex.Save();
    systemDS.PreFrameProcess();
}

bool VolumePanel::Process() {
    systemDS.PreFrameProcess();
    volumeDialog_.Play();
    okButton_.Process();
    defaultButton_.Process();
    for (const VolumeType type : kChannels) ProcessChannel(type);

    if (defaultButton_.Clicked()) systemData->saveIndex.volumeLevels.fill(kDefaultVolumeLevel);
    // Comes after all the buttons, so that a click is heard in the frame it is made.
    systemData->saveIndex.ApplyVolumes();
    return okButton_.Clicked();
}

void VolumePanel::ProcessChannel(VolumeType type) {
    Channel& channel = channels_[type];
    uint8_t& level = systemData->saveIndex.volumeLevels[type];
    channel.upButton.Process();
    channel.downButton.Process();

    Point2D at = InChannel(type, kFirstSegmentAt);
    // Draws one segment per level, each 38 to the right and 4 higher. In channel 0 the third is
    // animation 10 at (292, 780). The limit keeps a larger saved level from selecting animations
    // past the last segment.
    for (int segment = 0; segment < std::min<int>(level, kMaxVolumeLevel); ++segment) {
        segment_.Select(kFirstSegmentAnimation + segment);
        segment_.PlayAt(at);
        at = at + kSegmentStep;
    }

    // The bounds also keep the unsigned byte from wrapping from 0 to 255. The bar is already
    // drawn, so it shows the new level in the next frame.
    if (channel.upButton.Clicked() && level < kMaxVolumeLevel) ++level;
    if (channel.downButton.Clicked() && level > 0) --level;
}
