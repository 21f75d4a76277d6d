/*
 * Drives what covers the board: the praise for a finished level, the hint alert, a message panel
 * and the help pages. The popups share one backdrop sprite, which each shows or hides for itself.
 * The play area reads that sprite's visibility to decide whether a touch belongs to a popup or to
 * the board. There is no count of open popups, so whichever hides the backdrop hides it for all.
 */
#include "play/popups.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/play_state.h"
#include "play/board.h"

namespace lexipond {
namespace {

constexpr unsigned kPraiseImageCount = 9;
constexpr std::uint8_t kPraiseShade = 160;
constexpr Duration kPraiseTime = 3s;
constexpr Duration kPraiseGrowTime = 500ms;

constexpr Duration kAlertGrowTime = 700ms;

constexpr Placement kPanelPlace{.at = {577, 1080}, .depth = kPopupDepth};

constexpr std::array<std::string_view, 8> kHelpFrames{
    "Simulator1_1.png", "Simulator1_2.png", "Simulator1_3.png", "Simulator1_4.png",
    "Simulator1_5.png", "Simulator1_6.png", "Simulator1_7.png", "Simulator1_8.png",
};
constexpr Duration kHelpFrameTime = 700ms;
constexpr float kHelpButtonScale = 0.8F;

constexpr std::string_view kCloseImage = "BT_Close.png";
constexpr std::string_view kCoinImage = "coin_Img.png";

// Hands the sprite back so that a reference member can be bound to it, already hidden, in an
// initializer list.
Sprite& Hidden(Sprite& sprite) {
    sprite.Hide();
    return sprite;
}

}  // namespace

Sprite& AddPopupBackdrop(Screen& screen) {
    return Hidden(screen.AddFullScreen("Back_BG.png", kBackdropDepth));
}

// The first picture is drawn at random from 1 to 9, both included; later ones follow in order.
PraisePopup::PraisePopup(Screen& screen, Sprite& popupBackdrop)
    : screen(screen),
      popupBackdrop(popupBackdrop),
      praiseImage(Hidden(screen.AddSprite(
          "Text_1.png", {.at = kDesignCentre, .scale = 0, .depth = kBackdropDepth}))),
      praiseIndex(std::uniform_int_distribution(1U, kPraiseImageCount)(Director::Get().random)) {}

// Prefetch() and Open() both take the name from here, and the index moves on only in Open(), so
// the picture fetched ahead is the one shown.
std::string PraisePopup::NextImage() const {
    return "Text_" + std::to_string(praiseIndex) + ".png";
}

void PraisePopup::Prefetch() const { Director::Get().Prefetch(NextImage()); }

// Backdrop and picture run separate sequences of equal length: 3 s for the one, 500 ms of growth
// plus 2500 ms of rest for the other. `whenClosed` runs last, after the picture is hidden.
void PraisePopup::Open(Action whenClosed) {
    popupBackdrop.SetOpacity(kPraiseShade);
    popupBackdrop.Run(Sequence(Show(), Delay(kPraiseTime), Hide()));

    praiseImage.SetPicture(NextImage());
    praiseImage.SetScale(0);
    praiseImage.Run(Sequence(Show(), ScaleTo(kPraiseGrowTime, screen.minScale),
                             Delay(kPraiseTime - kPraiseGrowTime), Hide(), std::move(whenClosed)));
    // Wraps within 1 to 9: 4 gives 5, and 9 gives 1.
    praiseIndex = praiseIndex % kPraiseImageCount + 1;
}

HintAlert::HintAlert(Screen& screen, Sprite& popupBackdrop)
    : screen(screen),
      popupBackdrop(popupBackdrop),
      hintAlert(Hidden(screen.AddSprite("Alert_GameLastBoth.png",
                                        {.at = kDesignCentre, .scale = 0, .depth = kPopupDepth}))),
      alertCoinButton(AddButton(kCoinImage, {190, 150})),
      alertVideoButton(AddButton("video_Ads.png", {450, 150})) {}

Sprite& HintAlert::AddButton(std::string_view file, Vec2 at) {
    auto& button = hintAlert.Add<Sprite>(file);
    button.SetPosition(at);
    button.SetScale(0.75F);
    return button;
}

void HintAlert::Open(Action whenOpen) {
    popupBackdrop.Show();
    hintAlert.Run(Sequence(Show(), ScaleTo(kAlertGrowTime, screen.minScale), std::move(whenOpen)));
}

// The backdrop goes at once, while `whenClosed` waits for the alert's sequence. Shrinking the
// hidden alert to 0 lets the next Open() grow it from nothing again.
void HintAlert::Close(Action whenClosed) {
    popupBackdrop.Hide();
    hintAlert.Run(Sequence(Hide(), ScaleTo(10ms, 0), std::move(whenClosed)));
}

// A hidden alert yields kNone, which lets the play area's tap go on to the message panel and the
// help.
HintAlert::Button HintAlert::ButtonAt(Vec2 designPoint) const {
    if (!hintAlert.IsVisible()) {
        return Button::kNone;
    }
    // The buttons are children of the alert, so the touch is compared with their boxes in the
    // alert's space.
    const Vec2 touchPosInAlert = hintAlert.ToNodeSpace(designPoint);
    return alertCoinButton.BoundingBox().Contains(touchPosInAlert)    ? Button::kCoin
           : alertVideoButton.BoundingBox().Contains(touchPosInAlert) ? Button::kVideo
                                                                      : Button::kNone;
}

MessagePanel::MessagePanel(Screen& screen, Sprite& popupBackdrop)
    : screen(screen),
      popupBackdrop(popupBackdrop),
      panelCloseButton(screen.AddSprite(kCloseImage, kPanelPlace)) {
    for (Sprite*& icon : panelCoinIcons) {
        icon = &screen.AddSprite(kCoinImage, kPanelPlace);
    }
    for (Label*& label : panelLabels) {
        // A label gets neither conversion from design points nor a depth from AddLabel(), so both
        // are supplied here.
        label = &AddLabel(screen, "", {.size = 70, .at = screen.GetPositionMin(kPanelPlace.at)});
        label->SetDepth(kPanelPlace.depth);
    }
    HideContent();
}

void MessagePanel::Close() {
    popupBackdrop.Hide();
    HideContent();
}

void MessagePanel::HideContent() {
    panelCloseButton.Hide();
    for (Sprite* icon : panelCoinIcons) {
        icon->Hide();
    }
    for (Label* label : panelLabels) {
        label->Hide();
    }
}

// Undoes the lower opacity that the praise leaves on the shared backdrop. Icons and labels get
// their sizes here but are neither shown nor hidden.
void MessagePanel::Reset() {
    popupBackdrop.SetOpacity(255);
    popupBackdrop.Hide();
    panelCloseButton.Hide();
    for (const std::size_t line : {0U, 1U}) {
        panelLabels[line]->SetFontSize(60);
        panelCoinIcons[line]->SetScale(screen.minScale * 1.5F);
    }
}

Help::Help(Screen& screen, Sprite& popupBackdrop)
    : screen(screen),
      popupBackdrop(popupBackdrop),
      helpAnimation(Hidden(screen.AddSprite(
          kHelpFrames.front(), {.at = kDesignCentre, .scale = 0.75F, .depth = kPopupDepth}))),
      helpCloseButton(
          Hidden(screen.AddSprite(kCloseImage, {.at = {42, 1061}, .depth = kPopupDepth}))),
      helpButton(screen.AddSprite(
          "BT_Help.png",
          {.at = {160, 1075}, .scale = kHelpButtonScale, .depth = kHelpButtonDepth})) {
    GameSettings& settings = Director::Get().settings;
    // The help opens by itself while the stored flag is 0. Setting the flag first keeps later
    // boards from opening it, and only this opening makes the close button pulse.
    if (settings.GetInt(kIsOpenHelpKey) == 0) {
        settings.SetInt(kIsOpenHelpKey, 1);
        HelpCall();
        helpCloseButton.RunForever(screen.Pulse(300ms, 0.85F));
    }
}

// Tests the same flag as the constructor but leaves it unchanged, so it must run before a play
// area is built.
void Help::PrefetchFirstPage() {
    if (Director::Get().settings.GetInt(kIsOpenHelpKey) == 0) {
        Director::Get().Prefetch(kHelpFrames.front());
    }
}

void Help::HelpCall() {
    helpButton.Hide();
    popupBackdrop.Show();
    // Ends a flipbook that may still be running, so that two never turn the pages at once.
    helpAnimation.StopActions();
    helpAnimation.Show();
    helpCloseButton.Show();
    helpAnimation.RunForever(helpAnimation.Flipbook(kHelpFrames, kHelpFrameTime));
}

void Help::Close() {
    helpCloseButton.StopActions();
    // A pulse stopped midway would leave the button at an in-between size.
    helpCloseButton.SetScale(screen.minScale);
    helpAnimation.StopActions();
    popupBackdrop.Hide();
    helpAnimation.Hide();
    helpCloseButton.Hide();
    helpButton.Show();
}

// Passes the scale at which the button was built, since it is smaller than the usual 1.
void Help::PulseButton() { helpButton.Run(screen.Pulse(200ms, 0.7F, kHelpButtonScale)); }

}  // namespace lexipond
