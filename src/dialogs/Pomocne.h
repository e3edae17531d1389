#pragma once
// What the element dialogs share: texts of numbers, the conversions of a saved field, and the
// making of controls at their places.
#include "platform/Ovladace.h"

#include <cstdint>
#include <string>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace dialogy {

inline QString Text(const std::string& paText) {
    return QString::fromStdString(paText);
}
inline std::string Std(const QString& paText) {
    return paText.toStdString();
}

QString TextReal(double paHodnota);
QString TextCele(std::int32_t paHodnota);

// The value of a saved field; a text that is not a number throws EChyba naming the field and the
// text ("Hodnota „abc“ v poli Rychlost není platné celé číslo.").
double CistReal(const QString& paText, const char* paPole);
std::int32_t CistCele(const QString& paText, const char* paPole);

// The message of the big dialogs for a position that is not a number.
QString HodnotaNeniPlatna(const QString& paText);

QGroupBox* Skupina(QWidget* paRodic, const char* paJmeno, const QString& paNadpis, int x, int y, int w,
                   int h);
TPopsanePole* PoleNahore(QWidget* paRodic, const char* paJmeno, const QString& paPopisek, int x, int y, int w,
                         int h);
TTlacitko* Tlacitko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y, int w, int h);
// A label of a fixed size that does not grow with its text.
QLabel* Popisek(QWidget* paRodic, const char* paJmeno, int x, int y, int w, int h);
QCheckBox* Zaskrtavatko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y, int w,
                        int h);

// The standard pair of closing buttons: the save button (default, result OK) and the cancel button.
struct RTlacitkaZavreni {
    TTlacitko* Ulozit;
    TTlacitko* Zrusit;
};
RTlacitkaZavreni TlacitkaZavreni(QWidget* paRodic, const QString& paUlozit, const QString& paZrusit, int x1,
                                 int x2, int y, int w);

} // namespace dialogy
