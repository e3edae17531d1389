#include "dialogs/Pomocne.h"

#include "model/clChyba.h"
#include "storage/Cisla.h"

namespace dialogy {

QString TextReal(double paHodnota) {
    return Text(RealNaText(paHodnota));
}

QString TextCele(std::int32_t paHodnota) {
    return Text(CeleNaText(paHodnota));
}

double CistReal(const QString& paText, const char* paPole) {
    double h = 0;
    if (!TextNaReal(Std(paText), h))
        throw EChyba(FormatZpravy("Hodnota „%s“ v poli %s není platné číslo.", Std(paText).c_str(), paPole));
    return h;
}

std::int32_t CistCele(const QString& paText, const char* paPole) {
    std::int32_t h = 0;
    if (!TextNaCele(Std(paText), h))
        throw EChyba(
            FormatZpravy("Hodnota „%s“ v poli %s není platné celé číslo.", Std(paText).c_str(), paPole));
    return h;
}

QString HodnotaNeniPlatna(const QString& paText) {
    return Text(FormatZpravy("Hodnota %s není platná!", Std(paText).c_str()));
}

QGroupBox* Skupina(QWidget* paRodic, const char* paJmeno, const QString& paNadpis, int x, int y, int w,
                   int h) {
    auto* g = VytvoritOvladac<QGroupBox>(paRodic, paJmeno, x, y, w, h);
    g->setTitle(paNadpis);
    return g;
}

TPopsanePole* PoleNahore(QWidget* paRodic, const char* paJmeno, const QString& paPopisek, int x, int y, int w,
                         int h) {
    auto* p = VytvoritOvladac<TPopsanePole>(paRodic, paJmeno, x, y, w, h);
    p->NastavitPopisek(paPopisek, TPopsanePole::TPolohaPopisku::Nahore);
    return p;
}

TTlacitko* Tlacitko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y, int w,
                    int h) {
    auto* t = VytvoritOvladac<TTlacitko>(paRodic, paJmeno, x, y, w, h);
    t->setText(paText);
    t->setAutoDefault(false);
    return t;
}

QLabel* Popisek(QWidget* paRodic, const char* paJmeno, int x, int y, int w, int h) {
    auto* l = VytvoritOvladac<QLabel>(paRodic, paJmeno, x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QCheckBox* Zaskrtavatko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y, int w,
                        int h) {
    auto* c = VytvoritOvladac<QCheckBox>(paRodic, paJmeno, x, y, w, h);
    c->setText(paText);
    return c;
}

RTlacitkaZavreni TlacitkaZavreni(QWidget* paRodic, const QString& paUlozit, const QString& paZrusit, int x1,
                                 int x2, int y, int w) {
    RTlacitkaZavreni t{};
    t.Ulozit = VytvoritOvladac<TTlacitko>(paRodic, "btnOk", x1, y, w, 25);
    t.Ulozit->setText(paUlozit);
    t.Ulozit->setDefault(true);
    t.Ulozit->Vysledek = TVysledek::Ok;
    t.Zrusit = VytvoritOvladac<TTlacitko>(paRodic, "btnCancel", x2, y, w, 25);
    t.Zrusit->setText(paZrusit);
    t.Zrusit->setAutoDefault(false);
    t.Zrusit->Vysledek = TVysledek::Zrusit;
    return t;
}

} // namespace dialogy
