/*
 * Declares the program's single window class. It holds the controls by ControlId, the helpers that
 * make, show and hide them, and one private handler per control event. Other code reaches controls
 * through control(), label() and the typed getters, which return the widgets made during
 * construction.
 */
#pragma once
#include "window/ControlId.h"

#include <QWidget>
#include <array>
#include <cstdint>

class Label;
class TextBox;
class QRadioButton;
namespace platform {
class ListBox;
}
struct Category;

// The program's one window. Its controls are made from the design table;
// all behaviour lives in the event handlers below, one per control and
// event, bound to the controls in bindHandlers().
class Kelvaron : public QWidget {
    Q_OBJECT
public:
    explicit Kelvaron(QWidget* parent = nullptr);

    // indexOf(id) picks the slot that createControls filled for that id.
    QWidget* control(ControlId id) const { return controls_[indexOf(id)]; }
    Label* label(ControlId id) const;
    platform::ListBox* lstSeznam() const { return lstSeznam_; }
    TextBox* txthledat() const { return txthledat_; }
    // Index 0 is optSearchType0 and 1 the other button. No check is made beyond std::array's
    // operator[].
    QRadioButton* optSearchType(int index) const { return optSearchType_[index]; }

private:
    void createControls();
    void bindHandlers();
    void placeOnScreen();
    // Changes visibility only: the control keeps its design place and size.
    void showControl(ControlId id) { setControlVisible(id, true); }
    void hideControl(ControlId id) { setControlVisible(id, false); }
    void setControlVisible(ControlId id, bool visible);

    void categoryClick(const Category& row);
    // row must be an element of categories() itself, because neighbours are reached by pointer
    // steps from it.
    void menuLabelHover(const Category& row);
    static QString mailCommand();
    static QString webCommand();
    void runLink(const QString& commandLine);

    // Event handlers.
    void Form_Load();
    void lblKonec_Click();

    void lblDemoverze_Click();
    void lblPlne_Click();
    void lblTipy_Click();
    void lblTrainery_Click();
    void lblProgramy_Click();
    void lblRecenze_Click();
    void lblPreview_Click();
    void lblNavody_Click();
    void lblhardware_Click();
    void lblStory_Click();

    void txthledat_Change();
    // Taken by reference, matching the TextBox::keyDown signal that delivers them.
    void txthledat_KeyDown(std::int16_t& keyCode, std::int16_t& shift);

    void lblDemoverze_MouseMove();
    void lblPlne_MouseMove();
    void lblTipy_MouseMove();
    void lblTrainery_MouseMove();
    void lblProgramy_MouseMove();
    void lblRecenze_MouseMove();
    void lblPreview_MouseMove();
    void lblNavody_MouseMove();
    void lblhardware_MouseMove();
    void lblStory_MouseMove();
    void lblInfo_MouseMove();
    void lblKonec_MouseMove();
    void lblTarkun_MouseMove();
    void lblwww_MouseMove();
    void lblmail_MouseMove();
    void Image1_MouseMove();

    void lblInfo_Click();

    void lblTarkun_Click();
    void lblmail_Click();
    void lblwww_Click();

    // One pointer per ControlId, all null until createControls fills them. The widgets are
    // children of the window.
    std::array<QWidget*, kControlCount> controls_{};
    // Typed pointers to widgets that are also in controls_, set in createControls.
    platform::ListBox* lstSeznam_ = nullptr;
    TextBox* txthledat_ = nullptr;
    std::array<QRadioButton*, 2> optSearchType_{};
};
