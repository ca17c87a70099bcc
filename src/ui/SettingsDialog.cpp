/*
 * Shows a Settings value in combo boxes and radio buttons and reads the controls back into a new
 * one. The constructor builds the controls before it fills them; settings() makes the reverse trip
 * from whatever they hold at that moment. OK passes that result to refusal_ and closes the dialog
 * only if no reason comes back, so the rules for a valid choice stay with the caller. Players
 * travel as text, and text that matches no offered player is kept as a name.
 */
#include "ui/SettingsDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>

#include "records/WholeNumber.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"
#include "ui/WidenToFit.h"

namespace tarnwick {
namespace {

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items, QRect place) {
    auto* combo = new TypedComboBox(parent, items);
    combo->setObjectName(name);
    combo->setGeometry(place);
    return combo;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    widenToFit(option);
    return option;
}

// The player boxes start clear of the longer row caption and keep their right edge; the
// captions end before the boxes.
void keepBoxesClearOfCaptions(std::initializer_list<QLabel*> captions,
                              std::initializer_list<QComboBox*> boxes) {
    constexpr int spacing = 6;  // pixels between a caption and its box
    int left = 0;
    for (const QLabel* caption : captions) {
        // Finds where the boxes may start: the furthest caption end plus the gap. Captions at 16
        // that need 110 and 40 pixels give 132 and 62, so left becomes 132.
        left = std::max(left, caption->x() + caption->sizeHint().width() + spacing);
    }
    for (QComboBox* box : boxes) {
        QRect place = box->geometry();
        // setLeft() moves the left edge alone. A box at 112, 137 wide, becomes 117 wide at 132
        // with its right edge unmoved; a box already further right stays as it is.
        place.setLeft(std::max(place.left(), left));
        box->setGeometry(place);
    }
    for (QLabel* caption : captions) {
        // Only ever narrows a caption: with left at 132 one at 16 gets at most 132 - 6 - 16 = 110
        // pixels.
        caption->resize(std::min(caption->width(), left - spacing - caption->x()),
                        caption->height());
    }
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The players that the side boxes offer, by the names they show.
struct OfferedPlayer {
    const char* name;
    PlayerKind kind;
};
// The names must equal the items given to black_ and white_ below; with another spelling
// sideChoice() would return the text as a name instead of a kind.
constexpr OfferedPlayer offeredPlayers[] = {{"User", PlayerKind::user},
                                            {"Computer A", PlayerKind::computerA},
                                            {"Computer B", PlayerKind::computerB}};

// A name is shown as it is, and a kind that is not offered gives an empty text.
QString sideText(const SideChoice& choice) {
    if (const auto* name = std::get_if<std::string>(&choice)) return toQString(*name);
    for (const auto& offered : offeredPlayers) {
        if (offered.kind == std::get<PlayerKind>(choice)) return offered.name;
    }
    return {};
}

// The reverse of sideText(). The comparison is exact: "User" gives PlayerKind::user, while "user"
// stays a name.
SideChoice sideChoice(const QString& text) {
    for (const auto& offered : offeredPlayers) {
        if (text == QLatin1String(offered.name)) return offered.kind;
    }
    return text.toStdString();
}

// No depth shows as an empty box, not as 0.
QString depthText(std::optional<int> depth) {
    return depth ? QString::number(*depth) : QString();
}

}  // namespace

// CustomizeWindowHint clears the default title bar hints, so the title and the close button are
// asked for by name.
SettingsDialog::SettingsDialog(const Settings& filled, Refusal refusal, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      refusal_(std::move(refusal)) {
    setObjectName("settingsDialog");
    setWindowTitle("Dialog Caption");
    setFixedSize(twipsSize(6165, 5085));
    buildControls();
    fill(filled);
}

void SettingsDialog::buildControls() {
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setGeometry(twipsRect(4680, 3960, 1215, 375));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setGeometry(twipsRect(4680, 4440, 1215, 375));

    auto* frame1 = new QGroupBox("Two Players", this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(twipsRect(360, 240, 5535, 1455));
    QLabel* blackCaption =
        makeHeading(frame1, "Label1", "Black (move first)", twipsRect(240, 360, 1815, 375));
    QLabel* whiteCaption = makeHeading(frame1, "Label2", "White ", twipsRect(240, 840, 1335, 495));
    makeHeading(frame1, "Label3", "steps", twipsRect(4200, 120, 495, 375));
    const QStringList depths{"3", "2"};
    // The two side boxes list their items in different orders. This does no harm, as choices are
    // set and read by text and not by index.
    black_ = makeCombo(frame1, "Combo1", {"User", "Computer A", "Computer B"},
                       twipsRect(1680, 360, 2055, 315));
    white_ = makeCombo(frame1, "Combo2", {"Computer A", "Computer B", "User"},
                       twipsRect(1680, 840, 2055, 315));
    // As designed, the black caption runs to 240 + 1815 = 2055 twips, over the boxes that start at
    // 1680.
    keepBoxesClearOfCaptions({blackCaption, whiteCaption}, {black_, white_});
    depthA_ = makeCombo(frame1, "Combo3", depths, twipsRect(4080, 360, 615, 315));
    // Both depth boxes are named "Combo3"; this property tells them apart.
    depthA_->setProperty("index", 0);

    auto* frame2 = new QGroupBox("Situation for computer vs computer", this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(twipsRect(360, 1920, 5535, 1815));
    // The three options share frame2 as parent, which makes them exclusive: checking one clears
    // the others.
    nothing_ = makeOption(frame2, "Option1", "know nothing about the other player",
                          twipsRect(240, 360, 3135, 255));
    // A little lower than designed, so that it ends above the option below it.
    aKnowsB_ = makeOption(frame2, "Option2", "A knows B", twipsRect(240, 720, 2775, 330));
    bKnowsA_ = makeOption(frame2, "Option3", "B knows A", twipsRect(240, 1080, 2175, 495));

    // The White row's depth lies on the dialog itself, over the first frame's third column.
    depthB_ = makeCombo(this, "Combo3", depths, twipsRect(4440, 1080, 615, 315));
    // The place just given is in the dialog's coordinates: the frame's 360 and 240 plus depthA_'s
    // column 4080 and white_'s row 840 make 4440 and 1080. Being made after the frame, the box is
    // stacked above it.
    depthB_->setProperty("index", 1);

    // The labels in the tab order take no focus.
    QWidget* tabOrder[] = {ok,       cancel,   black_,  white_, nothing_,
                           aKnowsB_, bKnowsA_, depthA_, depthB_};
    // Each call links one neighbouring pair, so the whole chain needs every control to exist
    // already.
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    ok->setFocus();

    // OK goes through tryAccept() instead of straight to accept(), or a refused choice would close
    // the dialog.
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::tryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::fill(const Settings& settings) {
    black_->setCurrentText(sideText(settings.black));
    white_->setCurrentText(sideText(settings.white));
    depthA_->setCurrentText(depthText(settings.depthA));
    depthB_->setCurrentText(depthText(settings.depthB));
    // At most one of these three calls passes true; the others leave their buttons unchecked, as
    // they were created.
    nothing_->setChecked(settings.knowledge == Settings::Knowledge::nothing);
    aKnowsB_->setChecked(settings.knowledge == Settings::Knowledge::aKnowsB);
    bKnowsA_->setChecked(settings.knowledge == Settings::Knowledge::bKnowsA);
}

Settings SettingsDialog::settings() const {
    Settings settings;
    settings.black = sideChoice(black_->currentText());
    settings.white = sideChoice(white_->currentText());
    settings.depthA = wholeNumber(depthA_->currentText().toStdString());
    settings.depthB = wholeNumber(depthB_->currentText().toStdString());
    // nothing_ is not read: when neither of these two is checked, knowledge keeps the value a new
    // Settings starts with.
    if (aKnowsB_->isChecked()) settings.knowledge = Settings::Knowledge::aKnowsB;
    if (bKnowsA_->isChecked()) settings.knowledge = Settings::Knowledge::bKnowsA;
    return settings;
}

void SettingsDialog::tryAccept() {
    // On a refusal the dialog stays open with the user's entries untouched. After accept() the
    // controls still hold the choice, so the caller can read settings() once exec() returns.
    if (const auto refused = refusal_(settings())) {
        showMessageBox(this, toQString(*refused), MessageButtons::ok, MessageTitle::application);
        return;
    }
    accept();
}

}  // namespace tarnwick
