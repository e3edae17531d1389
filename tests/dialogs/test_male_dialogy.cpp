// The six small dialogs: what an opening shows, what save stores and in which order, what cancel
// keeps; the station track dialog's number, ends and platform.
#include "Dialogy.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fUkonceniKoleje.h"
#include "model/clChyba.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clNastupiste.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanicniKolej.h"
#include "model/clUkoncujiciKolej.h"
#include "storage/Cisla.h"

#include <functional>

#include <QTest>

using MaleDialogy = PripravaDialogu;

namespace {

// Formats a stored real the way the edits show it, with a decimal comma, so expected values are
// compared as text: 12.5 gives "12,5".
QString R(double v) {
    return QString::fromStdString(RealNaText(v, ','));
}
// Integer counterpart of R, for the speed and the gradient: -3 gives "-3", with no decimal part.
QString C(std::int32_t v) {
    return QString::fromStdString(CeleNaText(v));
}

// The elements of the five two-field dialogs, with known values.
struct RPrvky {
    // One element per dialog sits in one struct so that each table row can take the same argument
    // and pick out its own member. A fresh RPrvky in every test keeps the cases independent.
    TKryjiciDopravnu Navestidlo;
    TUkoncujiciKolej Ukonceni;
    TNastupiste Nastupiste;
    TRychlostnik Rychlostnik;
    TSklonovnik Sklonovnik;
    // These numbers must agree with the Puvodni texts in Pripady, which are written by hand: -0.35
    // here is "-0,35" there. Changing one side alone breaks the opening and the cancel tests.
    RPrvky() {
        Navestidlo.Poloha = 12.5;
        Navestidlo.Oznaceni = "S3";
        Ukonceni.Poloha = -0.35;
        Ukonceni.Oznaceni = "L1";
        Nastupiste.Zacatek = 7.68;
        Nastupiste.Konec = 7.92;
        Rychlostnik.Poloha = 0.5;
        Rychlostnik.Rychlost = 100;
        Sklonovnik.Poloha = 1.2;
        Sklonovnik.Sklon = -3;
    }
};

// One two-field dialog: how to open it on its element, and the element's two values as the
// dialog writes them (first edit, second edit).
struct RDvePole {
    // Becomes the last part of the generated test name, so it has to be unique among the rows and
    // hold only letters, digits or underscores.
    const char* Nazev;
    // A function rather than a form pointer: the table is built before the tests run, and the
    // global form variable must be read only when a test asks for it.
    TFormular* (*Okno)();
    // Opens the dialog modally on its member of RPrvky and returns the modal result. The call
    // comes back only after the window closes, so the script for the window has to be registered
    // beforehand.
    std::function<TVysledek(RPrvky&)> Otevrit;
    // Reads the element back, not the edits, and formats it with R or C. The result can thus be
    // compared directly with Puvodni or with the text that was typed.
    std::function<std::pair<QString, QString>(const RPrvky&)> Hodnoty;
    QString Nadpis;
    // Object names for findChild. They go through fromLatin1, so they stay plain ASCII, unlike the
    // captions.
    const char* PrvniPole;
    const char* DruhePole;
    // Captions include the mnemonic ampersand. In PrvniPopisek it must be the first character,
    // because the invalid number test drops one character to get the field name. The cancel
    // caption is kept per row since the platform dialog has its mnemonic on another letter.
    QString PrvniPopisek, DruhyPopisek, Zrusit;
    std::pair<QString, QString> Puvodni;
    // A value that is not a number in the first or the second edit, and the field name shown.
    bool PrvniCislo, DruheCislo;
};

// The local static is built on the first call, which makes the table usable during test
// registration regardless of initialization order. The rows are aggregates, so their values must
// follow the member order of RDvePole exactly.
const std::vector<RDvePole>& Pripady() {
    static const std::vector<RDvePole> p = {
        {"KryjiciDopravnu",
         [] { return static_cast<TFormular*>(KryjiciDopravnuForm); },
         [](RPrvky& e) {
             // This dialog gets its title from the caller, so the literal here and the Nadpis
             // below have to stay the same.
             return KryjiciDopravnuForm->UpravitNavestidlo(&e.Navestidlo, QStringLiteral("2S návěstidlo"));
         },
         [](const RPrvky& e) {
             return std::pair{R(e.Navestidlo.Poloha), QString::fromStdString(e.Navestidlo.Oznaceni)};
         },
         QStringLiteral("2S návěstidlo"),
         "ledPoloha",
         "ledOznaceni",
         QStringLiteral("&Poloha"),
         QStringLiteral("&Označení"),
         QStringLiteral("&Zrušit"),
         {QStringLiteral("12,5"), QStringLiteral("S3")},
         true,
         false},
        {"UkoncujiciKolej",
         [] { return static_cast<TFormular*>(UkoncujiciKolejForm); },
         [](RPrvky& e) {
             // The title is an argument here too; the station track dialog opens this same form
             // with other titles.
             return UkoncujiciKolejForm->UpravitUkonceni(&e.Ukonceni, QStringLiteral("L-návěstidlo"));
         },
         [](const RPrvky& e) {
             return std::pair{R(e.Ukonceni.Poloha), QString::fromStdString(e.Ukonceni.Oznaceni)};
         },
         QStringLiteral("L-návěstidlo"),
         "ledPoloha",
         "ledOznaceni",
         QStringLiteral("&Poloha"),
         QStringLiteral("&Označení"),
         QStringLiteral("&Zrušit"),
         {QStringLiteral("-0,35"), QStringLiteral("L1")},
         true,
         false},
        {"Nastupiste",
         [] { return static_cast<TFormular*>(NastupisteForm); },
         [](RPrvky& e) { return NastupisteForm->UpravitNastupiste(&e.Nastupiste); },
         [](const RPrvky& e) {
             // Both platform values are reals, so R serves twice and an integer typed into the
             // second edit reads back without a comma.
             return std::pair{R(e.Nastupiste.Zacatek), R(e.Nastupiste.Konec)};
         },
         QStringLiteral("Nástupiště"),
         "ledZacatek",
         "ledKonec",
         QStringLiteral("&Začátek"),
         QStringLiteral("&Konec"),
         QStringLiteral("Z&rušit"),
         {QStringLiteral("7,68"), QStringLiteral("7,92")},
         true,
         true},
        {"Rychlostnik",
         [] { return static_cast<TFormular*>(RychlostnikForm); },
         [](RPrvky& e) { return RychlostnikForm->UpravitRychlostnik(&e.Rychlostnik); },
         [](const RPrvky& e) {
             // The speed is an integer, hence C for the second value; its edit takes whole numbers
             // only.
             return std::pair{R(e.Rychlostnik.Poloha), C(e.Rychlostnik.Rychlost)};
         },
         QStringLiteral("Rychlostník"),
         "ledPoloha",
         "ledRychlost",
         QStringLiteral("&Poloha"),
         QStringLiteral("&Rychlost"),
         QStringLiteral("&Zrušit"),
         {QStringLiteral("0,5"), QStringLiteral("100")},
         true,
         true},
        {"Sklonovnik",
         [] { return static_cast<TFormular*>(SklonovnikForm); },
         [](RPrvky& e) { return SklonovnikForm->UpravitSklonovnik(&e.Sklonovnik); },
         [](const RPrvky& e) {
             return std::pair{R(e.Sklonovnik.Poloha), C(e.Sklonovnik.Sklon)};
         },
         QStringLiteral("Sklonovník"),
         "ledPoloha",
         "ledSklon",
         QStringLiteral("&Poloha"),
         QStringLiteral("&Sklon"),
         QStringLiteral("&Zrušit"),
         {QStringLiteral("1,2"), QStringLiteral("-3")},
         true,
         true},
    };
    return p;
}

// Joins the dialog fixture with the table parameter, so each TEST_P below runs once per row with
// its own fixture object.
class DvePole : public PripravaDialogu, public ::testing::WithParamInterface<RDvePole> {};

// Replaces the default numeric suffix, so a failure names the dialog and not its index in the
// table.
std::string JmenoPripadu(const ::testing::TestParamInfo<RDvePole>& paInfo) {
    return paInfo.param.Nazev;
}

} // namespace

// Five rows and four TEST_P bodies give twenty tests, named in the manner of
// MaleDialogy/DvePole.RozmisteniATexty/Nastupiste.
INSTANTIATE_TEST_SUITE_P(MaleDialogy, DvePole, ::testing::ValuesIn(Pripady()), JmenoPripadu);

// Checks the form object without opening it. All five dialogs share one geometry, so the
// rectangles are constants and only names and captions come from the row.
TEST_P(DvePole, RozmisteniATexty) {
    const RDvePole& p = GetParam();
    TFormular* f = p.Okno();
    EXPECT_EQ(f->size(), QSize(153, 153));
    // These strings own the UTF-8 bytes that the c_str() pointers below refer to, so they must
    // live until the check returns.
    const std::string prvni = p.PrvniPopisek.toStdString(), druhe = p.DruhyPopisek.toStdString(),
                      zrusit = p.Zrusit.toStdString();
    KontrolaRozmisteni(f, {{p.PrvniPole, {16, 32, 121, 21}, prvni.c_str()},
                           {p.DruhePole, {16, 72, 121, 21}, druhe.c_str()},
                           {"btnOk", {16, 112, 57, 25}, "&Uložit"},
                           {"btnCancel", {80, 112, 57, 25}, zrusit.c_str()}});
    EXPECT_TRUE(f->findChild<QPushButton*>(QStringLiteral("btnOk"))->isDefault());
}

TEST_P(DvePole, OtevreniVyplniPoleANadpisAFokusJeVPrvnimPoli) {
    const RDvePole& p = GetParam();
    RPrvky e;
    // The lambda runs while Otevrit is waiting on the window. It has to end by closing the window,
    // here with the cancel button, which also gives the result checked after the call.
    Skript.PriOkne([&](TFormular& f) {
        EXPECT_EQ(f.findChild<TPopsanePole*>(QString::fromLatin1(p.PrvniPole))->text(), p.Puvodni.first);
        EXPECT_EQ(f.findChild<TPopsanePole*>(QString::fromLatin1(p.DruhePole))->text(), p.Puvodni.second);
        EXPECT_EQ(f.windowTitle(), p.Nadpis);
        EXPECT_EQ(f.focusWidget(), f.findChild<TPopsanePole*>(QString::fromLatin1(p.PrvniPole)));
        f.findChild<TTlacitko*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(p.Otevrit(e), TVysledek::Zrusit);
}

// Opens the same element three times: cancelled, closed by the window's box after typing, then
// saved. Sharing one RPrvky matters, since a value leaked by either of the first two openings
// would show in the comparison before the save.
TEST_P(DvePole, UlozeniZapiseObeHodnotyZruseniAZaviraciTlacitkoNic) {
    const RDvePole& p = GetParam();
    RPrvky e;
    // The texts must be valid in each dialog and read back unchanged. "-40" works both as a real
    // and as an integer, so it suits the platform's end as well as the speed and the gradient; "Lc
    // 7" shows that a designation may hold a space.
    const QString prvni = QStringLiteral("-2,25"),
                  druhe = p.DruheCislo ? QStringLiteral("-40") : QStringLiteral("Lc 7");

    // Cancel and the close box leave the element as it was, whatever was typed.
    ZrusitOkno();
    Skript.PriOkne([&](TFormular& f) {
        f.findChild<TPopsanePole*>(QString::fromLatin1(p.PrvniPole))->setText(prvni);
        f.close();
    });
    // Scripts are used in the order they were registered: this opening takes the plain cancel, the
    // next one the typed text and the close box. Both must report Zrusit.
    EXPECT_EQ(p.Otevrit(e), TVysledek::Zrusit);
    EXPECT_EQ(p.Otevrit(e), TVysledek::Zrusit);
    EXPECT_EQ(p.Hodnoty(e), p.Puvodni);

    // Vyplnit fills both edits and confirms, so the script needs no click of its own.
    Skript.PriOkne([&](TFormular& f) { Vyplnit(f, prvni, druhe); });
    EXPECT_EQ(p.Otevrit(e), TVysledek::Ok);
    EXPECT_EQ(p.Hodnoty(e), std::pair(prvni, druhe));
    EXPECT_TRUE(Skript.Zpravy.empty());
}

// "1.2" fails because the decimal separator is a comma. Saving stops at that value but does not
// undo what was stored before it, and the window still closes with Ok. With the platform both
// values stay at 7,68 and 7,92; with the 2S signal the result is 12,5 and X, the designation
// having been stored already.
TEST_P(DvePole, NeplatneCisloZastaviUlozeniSHodnotamiPredNimAOknoSeZavreSOk) {
    const RDvePole& p = GetParam();
    RPrvky e;
    // The signal dialogs store the designation first, the others the first edit first.
    Skript.PriOkne([&](TFormular& f) {
        Vyplnit(f, QStringLiteral("1.2"), p.DruheCislo ? QStringLiteral("9") : QStringLiteral("X"));
    });
    EXPECT_EQ(p.Otevrit(e), TVysledek::Ok);
    // An assertion, not an expectation, because the next check reads element 0.
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    // Drops the ampersand: "&Poloha" becomes "Poloha", the form in which the message names the
    // field.
    const QString pole = p.PrvniPopisek.mid(1);
    EXPECT_EQ(Skript.Zpravy[0],
              QStringLiteral("Hodnota „1.2“ v poli ") + pole + QStringLiteral(" není platné číslo."));
    if (p.DruheCislo)
        EXPECT_EQ(p.Hodnoty(e), p.Puvodni) << "nothing after the failing value is stored";
    else
        EXPECT_EQ(p.Hodnoty(e), std::pair(p.Puvodni.first, QStringLiteral("X")))
            << "the designation comes first";
}

// The opposite case to the table test: the first edit is valid and the second is not. The position
// 1.2 is already stored when the speed fails, and the speed keeps the 0 it had. An integer field
// also has its own wording, "celé číslo".
TEST_F(MaleDialogy, RychlostnikSPolohou12AChybnouRychlostiSiPolohuPonecha) {
    TRychlostnik r;
    Skript.PriOkne([](TFormular& f) { Vyplnit(f, QStringLiteral("1,2"), QStringLiteral("abc")); });
    EXPECT_EQ(RychlostnikForm->UpravitRychlostnik(&r), TVysledek::Ok);
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Hodnota „abc“ v poli Rychlost není platné celé číslo.")});
    EXPECT_DOUBLE_EQ(r.Poloha, 1.2);
    EXPECT_EQ(r.Rychlost, 0);
}

// The dialog does not compare the two ends: a start of 3.4 with an end of 2.1 is stored as typed,
// without swapping. ZadatNastupiste registers the script for the window itself.
TEST_F(MaleDialogy, NastupisteSKoncemPredZacatkemSeUlozi) {
    TNastupiste n;
    ZadatNastupiste(QStringLiteral("3,4"), QStringLiteral("2,1"));
    EXPECT_EQ(NastupisteForm->UpravitNastupiste(&n), TVysledek::Ok);
    EXPECT_DOUBLE_EQ(n.Zacatek, 3.4);
    EXPECT_DOUBLE_EQ(n.Konec, 2.1);
}

// --- the station track dialog ---

namespace {

// Takes the S end first, but the TStanicniKolej constructor wants L first. Both are the same type,
// so a swap would compile and only exchange the ends. Ownership of both moves into the returned
// track.
std::unique_ptr<TStanicniKolej> Kolej(double paS, const char* paOznS, double paL, const char* paOznL) {
    auto l = std::make_unique<TUkoncujiciKolej>();
    l->Poloha = paL;
    l->Oznaceni = paOznL;
    auto s = std::make_unique<TUkoncujiciKolej>();
    s->Poloha = paS;
    s->Oznaceni = paOznS;
    return std::make_unique<TStanicniKolej>(std::move(l), std::move(s));
}

} // namespace

TEST_F(MaleDialogy, StanicniKolejRozmisteni) {
    TStanicniKolejForm* f = StanicniKolejForm;
    EXPECT_EQ(f->size(), QSize(153, 353));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Staniční kolej"));
    KontrolaRozmisteni(f, {{"ledCislo", {16, 24, 121, 21}, "Čí&slo koleje"},
                           {"bbnNavS", {25, 51, 12, 35}, nullptr},
                           {"lblNavS", {40, 64, 97, 17}, nullptr},
                           {"shpKolej", {24, 86, 1, 179}, nullptr},
                           {"imgNastupiste", {32, 96, 17, 161}, nullptr},
                           {"lblNastZacatek", {56, 96, 49, 17}, nullptr},
                           {"chbOdpojit", {56, 136, 57, 17}, "&Odpojit"},
                           {"lblNastKonec", {56, 240, 49, 17}, nullptr},
                           {"lblNavL", {40, 272, 97, 17}, nullptr},
                           {"bbnNavL", {12, 266, 12, 35}, nullptr},
                           {"btnOk", {16, 312, 57, 25}, "&Uložit"},
                           {"btnCancel", {80, 312, 57, 25}, "&Zrušit"}});
    // The loaded picture has exactly the size of its control, 12 by 35, as in the rectangle above.
    EXPECT_EQ(f->bbnNavS->Obraz().size(), QSize(12, 35));
}

// Three openings of one track: without a platform, with one but cancelled, and with one detached
// by saving. The order matters, because each step starts from the state the previous one left.
TEST_F(MaleDialogy, StanicniKolejBezNastupisteASNim) {
    auto k = Kolej(12.5, "S3", 12.9, "L3");
    TNastupiste n;
    n.Zacatek = 12.6;
    n.Konec = 12.8;
    // Passed by reference and written only by a successful save, so it still holds 3 at the second
    // and third opening.
    std::int32_t cislo = 3;
    Skript.PriOkne([](TFormular&) {
        TStanicniKolejForm* f = StanicniKolejForm;
        EXPECT_EQ(f->lblNavS->text(), QStringLiteral("12,5 (S3)"));
        EXPECT_EQ(f->lblNavL->text(), QStringLiteral("12,9 (L3)"));
        // Without a platform the dialog shows a different picture, disables the detach box and
        // leaves the platform labels empty.
        EXPECT_EQ(f->imgNastupiste->Soubor(), QStringLiteral("images/nastIn.bmp"));
        EXPECT_EQ(f->imgNastupiste->Obraz().size(), QSize(17, 161));
        EXPECT_FALSE(f->chbOdpojit->isEnabled());
        EXPECT_TRUE(f->lblNastZacatek->text().isEmpty());
        EXPECT_EQ(f->ledCislo->text(), QStringLiteral("3"));
        EXPECT_EQ(f->focusWidget(), f->ledCislo);
        f->btnCancel->click();
    });
    EXPECT_EQ(StanicniKolejForm->UpravitKolej(k.get(), cislo), TVysledek::Zrusit);

    // The track only points to the platform; n stays a local of this test, which is why its
    // address can be compared below.
    k->PripojitNastupiste(&n);
    Skript.PriOkne([](TFormular&) {
        TStanicniKolejForm* f = StanicniKolejForm;
        EXPECT_EQ(f->imgNastupiste->Soubor(), QStringLiteral("images/nast.bmp"));
        EXPECT_TRUE(f->chbOdpojit->isEnabled());
        EXPECT_FALSE(f->chbOdpojit->isChecked());
        EXPECT_EQ(f->lblNastZacatek->text(), QStringLiteral("12,6"));
        EXPECT_EQ(f->lblNastKonec->text(), QStringLiteral("12,8"));
        // Cancel does not detach, even with the box ticked.
        f->chbOdpojit->setChecked(true);
        f->btnCancel->click();
    });
    EXPECT_EQ(StanicniKolejForm->UpravitKolej(k.get(), cislo), TVysledek::Zrusit);
    EXPECT_EQ(k->Nastupiste, &n);

    // The box was left ticked by the cancelled opening, so this one proves that the form, reused
    // between openings, resets it.
    Skript.PriOkne([](TFormular&) {
        EXPECT_FALSE(StanicniKolejForm->chbOdpojit->isChecked()) << "every opening clears the box";
        StanicniKolejForm->chbOdpojit->setChecked(true);
        StanicniKolejForm->ledCislo->setText(QStringLiteral("7"));
        StanicniKolejForm->btnOk->click();
    });
    // One save applies both changes: the number goes through the reference and the platform
    // pointer becomes null.
    EXPECT_EQ(StanicniKolejForm->UpravitKolej(k.get(), cislo), TVysledek::Ok);
    EXPECT_EQ(cislo, 7);
    EXPECT_EQ(k->Nastupiste, nullptr);
}

// Unlike the two-field dialogs, a bad number here leaves UpravitKolej as an EChyba. It is thrown
// after the window has closed, so the modal result is already Ok while the caller's number stays
// 4.
TEST_F(MaleDialogy, StanicniKolejCisloMimoRozsahNeboNeciselneSeNeprevezme) {
    auto k = Kolej(1, "S1", 2, "L1");
    struct RPripad {
        const char* Text;
        const char* Zprava;
    };
    // "-1" parses as an integer and therefore gets the range message, while "abc" and the empty
    // text fail earlier, at the conversion.
    const RPripad pripady[] = {
        {"70000", "Číslo koleje 70000 je mimo rozsah 0 až 65535."},
        {"-1", "Číslo koleje -1 je mimo rozsah 0 až 65535."},
        {"abc", "Hodnota „abc“ v poli Číslo koleje není platné celé číslo."},
        {"", "Hodnota „“ v poli Číslo koleje není platné celé číslo."},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Text);
        std::int32_t cislo = 4;
        Skript.PriOkne([&](TFormular&) {
            StanicniKolejForm->ledCislo->setText(QString::fromUtf8(p.Text));
            StanicniKolejForm->btnOk->click();
        });
        try {
            StanicniKolejForm->UpravitKolej(k.get(), cislo);
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EChyba& e) {
            EXPECT_EQ(e.Zprava(), p.Zprava);
        }
        EXPECT_EQ(cislo, 4);
        EXPECT_EQ(StanicniKolejForm->ModalniVysledek(), TVysledek::Ok);
    }
    // The upper bound is inclusive: 65535 is accepted.
    std::int32_t cislo = 4;
    Skript.PriOkne([](TFormular&) {
        StanicniKolejForm->ledCislo->setText(QStringLiteral("65535"));
        StanicniKolejForm->btnOk->click();
    });
    EXPECT_EQ(StanicniKolejForm->UpravitKolej(k.get(), cislo), TVysledek::Ok);
    EXPECT_EQ(cislo, 65535);
}

// Three windows are scripted before the one call that opens them. The first script belongs to the
// track dialog; its two clicks open the end dialog, which takes the second and the third script in
// turn. Registering them in another order would hand a script to the wrong window.
TEST_F(MaleDialogy, StanicniKolejKonceSeMeniHnedIPoZruseni) {
    auto k = Kolej(12.5, "S3", 12.9, "L3");
    std::int32_t cislo = 3;
    Skript.PriOkne([&](TFormular&) {
        // The click returns only after the nested dialog has closed, so the label can be checked
        // on the next line.
        StanicniKolejForm->bbnNavS->click();
        EXPECT_EQ(StanicniKolejForm->lblNavS->text(), QStringLiteral("12,4 (S3a)"));
        StanicniKolejForm->bbnNavL->click();
        EXPECT_EQ(StanicniKolejForm->lblNavL->text(), QStringLiteral("12,9 (L3)"))
            << "cancelled: not rewritten";
        StanicniKolejForm->btnCancel->click();
    });
    Skript.PriOkne([](TFormular& f) {
        // The same form serves both ends; only the title tells which one is being edited.
        EXPECT_EQ(&f, UkoncujiciKolejForm);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Návěstidlo Sx"));
        Vyplnit(f, QStringLiteral("12,4"), QStringLiteral("S3a"));
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Návěstidlo Lx"));
        f.findChild<TPopsanePole*>(QStringLiteral("ledPoloha"))->setText(QStringLiteral("99"));
        f.findChild<TTlacitko*>(QStringLiteral("btnCancel"))->click();
    });
    // Cancelling the track dialog does not take back an end saved in the nested one: S keeps 12.4
    // and S3a. L stays at 12.9 because its own dialog was cancelled, so the typed 99 is dropped.
    EXPECT_EQ(StanicniKolejForm->UpravitKolej(k.get(), cislo), TVysledek::Zrusit);
    EXPECT_DOUBLE_EQ(k->UkonceniS->Poloha, 12.4);
    EXPECT_EQ(k->UkonceniS->Oznaceni, "S3a");
    EXPECT_DOUBLE_EQ(k->UkonceniL->Poloha, 12.9);
}
