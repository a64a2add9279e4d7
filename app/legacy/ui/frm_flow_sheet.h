#pragma once
// The flow sheet: a window of its own that draws the chain of nuclear
// hydrogen production and offers, for each facility, its technical details,
// time schedule and cost screens. A button sets the current facility, brings
// the main window back with the chosen screen and closes the flow sheet.

#include <functional>
#include <string>

#include <QWidget>

#include "model/facility.h"

namespace ovix {

struct AppState;
struct StoredFlags;

class FrmFlowShOVIX : public QWidget {
    Q_OBJECT
public:
    // `open` loads the form for the facility in the main window; `closed`
    // runs when the window goes, by a button or by the user.
    FrmFlowShOVIX(const StoredFlags& stored, const AppState& state,
                  std::function<void(FacilityCode, const std::string& form)> open, std::function<void()> closed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(FacilityCode, const std::string&)> open_;
    std::function<void()> closed_;
};

}  // namespace ovix
