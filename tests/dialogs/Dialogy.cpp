/*
 * Gives the dialog tests their fixture and helpers: it builds the dialogs and a small line,
 * scripts how modal windows are answered, and checks window layouts. A test first makes its model
 * points and joins them in Trat, then queues steps in Skript, and only then opens a dialog,
 * because the opening call returns after the window has closed. A queued step runs inside its
 * window and has to close it. Skript, Dialogy and Trat are shared by the fixture's methods;
 * TearDown checks that the script was used up before the dialogs go.
 */
#include "Dialogy.h"

#include "dialogs/DialogyPrvku.h"
#include "dialogs/fNastupiste.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTest>
#include <QWidget>

TDialogyTestu::TDialogyTestu()
    : Vlastnik_(std::make_unique<QWidget>()), Dialogy_(std::make_unique<TDialogyPrvku>(Vlastnik_.get())) {}

// The dialogs were given a pointer to the window, so they go first, while it is still alive. The
// destructor is defined here because TDialogyPrvku is only declared in the header, and unique_ptr
// needs the whole type to delete it.
TDialogyTestu::~TDialogyTestu() {
    Dialogy_.reset();
    Vlastnik_.reset();
}

void PsatDoBunky(TUpravitelnaMrizka& paMrizka, int paSloupec, int paRadek, const QString& paText) {
    QLineEdit* e = paMrizka.UpravovatBunku(paSloupec, paRadek);
    ASSERT_NE(e, nullptr) << "cell " << paSloupec << "," << paRadek << " takes no text";
    e->clear();
    QTest::keyClicks(e, paText);
    // The event loop's turn after the keystrokes: what they had to say is shown.
    ZobrazitOdlozeneZpravy();
}

void KlavesaVBunce(TUpravitelnaMrizka& paMrizka, Qt::Key paKlavesa) {
    ASSERT_NE(paMrizka.Editor(), nullptr);
    QTest::keyClick(paMrizka.Editor(), paKlavesa);
    ZobrazitOdlozeneZpravy();
}

void PripravaDialogu::SetUp() {
    Dialogy = std::make_unique<TDialogyTestu>();
}

void PripravaDialogu::TearDown() {
    // An EXPECT, so the dialogs are still destroyed below when it fails.
    EXPECT_TRUE(Skript.VseZodpovezeno()) << "windows scripted but never shown";
    // Trat is declared after Dialogy and would otherwise be destroyed before the dialogs.
    Dialogy.reset();
}

TStanice* PripravaDialogu::Stanice(const char* paNazev, double paPoloha) {
    auto s = std::make_unique<TStanice>();
    s->Nazev = paNazev;
    s->Poloha = paPoloha;
    return static_cast<TStanice*>(Trat.VlozitDopravnu(std::move(s)));
}

TOdbocka* PripravaDialogu::Odbocka(const char* paNazev, double paPoloha) {
    auto s = std::make_unique<TOdbocka>();
    s->Nazev = paNazev;
    s->Poloha = paPoloha;
    return static_cast<TOdbocka*>(Trat.VlozitDopravnu(std::move(s)));
}

THradlo* PripravaDialogu::Hradlo(const char* paNazev, double paPoloha) {
    auto s = std::make_unique<THradlo>();
    s->Nazev = paNazev;
    s->Poloha = paPoloha;
    return static_cast<THradlo*>(Trat.VlozitDopravnu(std::move(s)));
}

THlaska* PripravaDialogu::Hlaska(const char* paNazev, double paPoloha) {
    auto s = std::make_unique<THlaska>();
    s->Nazev = paNazev;
    s->Poloha = paPoloha;
    return static_cast<THlaska*>(Trat.VlozitDopravnu(std::move(s)));
}

TTratovyUsek* PripravaDialogu::Propojit(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                                        const std::string& paPripona) {
    RNavestidlaUseku n;
    auto navestidlo = [&](const char* paOznaceni, double paPoloha) {
        auto k = std::make_unique<TKryjiciDopravnu>();
        k->Oznaceni = paOznaceni + paPripona;
        k->Poloha = paPoloha;
        return k;
    };
    // The signals stand 0.5 inside the section: from 0 to 10 with the suffix "a", 1La is at 9.5
    // and 1Sa at 0.5. All four are made even for one track.
    n.Navestidlo1L = navestidlo("1L", paKonec->Poloha - 0.5);
    n.Navestidlo1S = navestidlo("1S", paZacatek->Poloha + 0.5);
    n.Navestidlo2L = navestidlo("2L", paKonec->Poloha - 0.5);
    n.Navestidlo2S = navestidlo("2S", paZacatek->Poloha + 0.5);
    return Trat.Propojit(paZacatek, paKonec, paPocetKoleji, n);
}

void PripravaDialogu::PridatKolej(TStanice* paStanice, int paCislo, double paS, double paL) {
    auto l = std::make_unique<TUkoncujiciKolej>();
    l->Poloha = paL;
    l->Oznaceni = "L" + std::to_string(paCislo);
    auto s = std::make_unique<TUkoncujiciKolej>();
    s->Poloha = paS;
    s->Oznaceni = "S" + std::to_string(paCislo);
    // The L end goes first here, although paS comes before paL in the parameters.
    auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(s));
    paStanice->PridatKolej(k, paCislo);
}

TNastupiste* PripravaDialogu::PridatNastupiste(TStanice* paStanice, double paZacatek, double paKonec) {
    auto n = std::make_unique<TNastupiste>();
    n->Zacatek = paZacatek;
    n->Konec = paKonec;
    TNastupiste* p = n.get();
    paStanice->PridatNastupiste(std::move(n));
    return p;
}

void PripravaDialogu::Vyplnit(TFormular& paFormular, const QString& paPrvni, const QString& paDruhe) {
    std::vector<TPopsanePole*> pole;
    for (QWidget* w : paFormular.findChildren<QWidget*>())
        if (auto* p = dynamic_cast<TPopsanePole*>(w))
            pole.push_back(p);
    // A failure leaves only this function, so the save button is not pressed.
    ASSERT_EQ(pole.size(), 2u);
    // In the order of the window: the upper edit first.
    if (pole[0]->y() > pole[1]->y())
        std::swap(pole[0], pole[1]);
    pole[0]->setText(paPrvni);
    pole[1]->setText(paDruhe);
    paFormular.findChild<TTlacitko*>(QStringLiteral("btnOk"))->click();
}

void PripravaDialogu::ZadatNastupiste(const QString& paZacatek, const QString& paKonec) {
    // The texts are captured by value because the step runs after this method has returned.
    Skript.PriOkne([paZacatek, paKonec](TFormular& f) {
        ASSERT_EQ(&f, NastupisteForm);
        Vyplnit(f, paZacatek, paKonec);
    });
}

void PripravaDialogu::ZrusitOkno() {
    Skript.PriOkne([](TFormular& f) { f.findChild<TTlacitko*>(QStringLiteral("btnCancel"))->click(); });
}

void PripravaDialogu::UlozitOkno() {
    Skript.PriOkne([](TFormular& f) { f.findChild<TTlacitko*>(QStringLiteral("btnOk"))->click(); });
}

void KontrolaRozmisteni(QWidget* paOkno, const std::vector<RPrvekOkna>& paPrvky) {
    for (const RPrvekOkna& p : paPrvky) {
        SCOPED_TRACE(paOkno->objectName().toStdString() + "." + p.Jmeno);
        auto* w = paOkno->findChild<QWidget*>(QString::fromLatin1(p.Jmeno));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.Misto);
        if (!p.Text)
            continue;
        const QString cekany = QString::fromUtf8(p.Text);
        // Button and group box captions are compared with their & shortcuts. A TPopsanePole keeps
        // its caption in a separate label, and a control of another kind must have Text null.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            EXPECT_EQ(b->text(), cekany);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            EXPECT_EQ(g->title(), cekany);
        else if (auto* l = dynamic_cast<TPopsanePole*>(w))
            EXPECT_EQ(l->Popisek()->text(), cekany);
        else
            ADD_FAILURE() << "no caption to check";
    }
}
