#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "game/Settings.h"

class QComboBox;
class QRadioButton;

namespace tarnwick {

// Chooses the players of both colours, the two computers' depths and, for a game between the
// computers, which one knows the other. OK closes it only when the choice is accepted.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // The reason to refuse a choice, or nothing when it can be applied.
    using Refusal = std::function<std::optional<std::string>(const Settings&)>;

    SettingsDialog(const Settings& filled, Refusal refusal, QWidget* parent = nullptr);

    // The choice as the controls now stand.
    Settings settings() const;

private:
    void buildControls();
    void fill(const Settings& settings);
    void tryAccept();

    Refusal refusal_;
    QComboBox* black_ = nullptr;   // Combo1
    QComboBox* white_ = nullptr;   // Combo2
    QComboBox* depthA_ = nullptr;  // Combo3, element 0, on the Black row
    QComboBox* depthB_ = nullptr;  // Combo3, element 1, on the White row
    QRadioButton* nothing_ = nullptr;
    QRadioButton* aKnowsB_ = nullptr;
    QRadioButton* bKnowsA_ = nullptr;
};

}  // namespace tarnwick
