// The main window on the sample issue with every result label of both tabs filled, as an
// appraiser's work leaves it, for the tests that walk or measure the window's texts: the makes
// typed on the wrong keyboard layout (the layout notes), a body-type filter, the tractor unit
// MAN TGA 18.430 (a Kz value, a comparable model, an adjusted new price, a mileage category and
// the standard annual mileage) with its priced year and one item of equipment ticked, and a
// priced new Audi with its supplier.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "app/main_window.h"
#include "data/cp1251.h"
#include "qt/qt_text.h"

namespace cenoskop::testing {

// What the user types into the filters: shown as typed in every language.
inline const char8_t* const kUsedMakeTyped = u8"ьфт";  // "man" on the Russian layout
inline const char8_t* const kNewMakeTyped = u8"ФГВШ";  // "AUDI" on the Russian layout
inline const char* const kUsedModel = "TGA 18.430";

// Key presses that carry each character, Cyrillic ones included, into a box.
inline void typeInto(QWidget* box, const QString& text) {
    box->setFocus();
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), {});
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), {});
    }
}

inline void showEveryResult(MainWindow& w) {
    MainForm& form = w.form();
    // The used-vehicle tab: the make typed on the wrong layout, then the tractor units (typing a
    // make clears the body-type filter).
    typeInto(w.findChild<QLineEdit*>(QStringLiteral("e_FilterMarkaOld")),
             QString::fromUtf8(kUsedMakeTyped));
    auto* body = w.findChild<QComboBox*>(QStringLiteral("e_FilterKuzov"));
    ASSERT_NE(body, nullptr);
    const auto& items = form.filters.e_FilterKuzov.items;
    const int tractor = static_cast<int>(
        std::find(items.begin(), items.end(), cp(u8"Седельный тягач")) - items.begin());
    ASSERT_LT(tractor, body->count());
    body->setCurrentIndex(tractor);
    emit body->activated(tractor);
    ASSERT_EQ(form.used.gMarka.cell(0, form.used.gMarka.selectedRow()), "MAN");
    int model = 0;
    for (int r = 1; r < form.used.gModel.rowCount() && model == 0; ++r) {
        if (form.used.gModel.cell(0, r) == kUsedModel) model = r;
    }
    ASSERT_GT(model, 0) << kUsedModel;
    form.used.gModel.selectRow(model);
    form.used.gModelClick();
    ASSERT_GT(form.used.gCost.selectedRow(), 0);
    // Its tow bar ticked in the correction window: the corrected asking price under the results.
    ASSERT_TRUE(form.bModifClick());
    ASSERT_TRUE(form.comp.tickable(1));
    ASSERT_FALSE(form.comp.gCompToggle(1).has_value());
    form.TfCompClose();
    // The new-vehicle tab: the make typed on the wrong layout, its first priced row.
    typeInto(w.findChild<QLineEdit*>(QStringLiteral("e_FilterMarka2")),
             QString::fromUtf8(kNewMakeTyped));
    ASSERT_GT(form.newCars.gNCMarka.rowCount(), 1);
    form.newCars.gNCMarka.selectRow(1);
    form.newCars.gNCMarkaClick();
    for (int r = 1; r < form.newCars.gNCModel.rowCount() && form.newCars.lPrice.caption.empty();
         ++r) {
        form.newCars.gNCModel.selectRow(r);
        form.newCars.gNCModelClick();
    }
    w.refresh();
    QCoreApplication::processEvents();
    // Every label the walks must meet has its text.
    for (const auto* label :
         {&form.filters.L_LayoutNote, &form.filters.L_LayoutNote2, &form.used.lKZValue,
          &form.used.lKZAnalog, &form.used.lPriceNew, &form.used.lBusGruz, &form.used.lAVGProbeg,
          &form.newCars.lPrice, &form.newCars.e_SupplierInfo, &form.lPriceComp}) {
        EXPECT_FALSE(label->caption.empty());
    }
}

}  // namespace cenoskop::testing
