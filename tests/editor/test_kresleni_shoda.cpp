// The editor's frames are the very pixels of the reference drawing (the drawing before it was made
// fast: the reference canvas, every element looked up in the reachable points and the route one
// by one): the sample line laid out, a generated line with branches and two-track sections at
// random places in an enlarged picture, the reachable points, a route, highlighted elements and
// points dragged far off the picture.
#include "Editor.h"
#include "ReferencniPlatno.h"
#include "dialogs/Pomocne.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The frame of the editor as it used to be drawn, over the editor's own state.
class TReferencniSchema {
public:
    explicit TReferencniSchema(const TTratForm& paForm)
        : Obraz(paForm.imgTrat->Obraz().size(), QImage::Format_RGB32), F_(paForm), P_(&Obraz) {
        Obraz.fill(Qt::white);
        P_.Pismo = paForm.imgTrat->font();
    }

    void Prekreslit() {
        P_.BarvaStetce = BarvaPozadi;
        P_.FillRect(0, 0, P_.Sirka(), P_.Vyska());
        for (int i = 0; i < static_cast<int>(F_.ObrazyDopraven.size()); ++i)
            KresliDopravnu(i, JeDosazitelna(i)     ? BarvaDosah
                              : DopravnaNaCeste(i) ? BarvaCesta
                                                   : BarvaNormalni);
        for (int i = 0; i < static_cast<int>(F_.ObrazyUseku.size()); ++i)
            KresliUsek(i, UsekNaCeste(i) ? BarvaCesta : BarvaNormalni);
    }

    void KresliDopravnu(int paIndex, const QColor& paBarva) {
        if (paIndex < 0 || paIndex >= static_cast<int>(F_.ObrazyDopraven.size()))
            return;
        const RObrazDopravny& o = F_.ObrazyDopraven[static_cast<size_t>(paIndex)];
        if (JeDosazitelna(paIndex) && paBarva != BarvaVyber)
            P_.BarvaPera = BarvaDosah;
        else if (DopravnaNaCeste(paIndex) && paBarva != BarvaVyber)
            P_.BarvaPera = BarvaCesta;
        else
            P_.BarvaPera = paBarva;
        P_.SirkaPera = 1;
        P_.StylPera = TStylPera::Plne;
        P_.BarvaStetce = BarvaPozadi;
        const int x = o.X, y = o.Y;
        if (std::strcmp(o.Dopravna->NazevTridy(), "TStanice") == 0)
            P_.Rectangle(x - VelikostStanice, y - VelikostStanice, x + VelikostStanice, y + VelikostStanice);
        else if (std::strcmp(o.Dopravna->NazevTridy(), "TOdbocka") == 0)
            P_.Rectangle(x - VelikostDopravny, y - VelikostDopravny, x + VelikostDopravny,
                         y + VelikostDopravny);
        else if (std::strcmp(o.Dopravna->NazevRodice(), "TBezRozvetveni") == 0)
            P_.Ellipse(x - VelikostDopravny, y - VelikostDopravny, x + VelikostDopravny,
                       y + VelikostDopravny);
        P_.BarvaPisma = BarvaNormalni;
        P_.TextOut(x + VelikostStanice + 2, y - VelikostStanice - 2, dialogy::Text(o.Dopravna->Nazev));
    }

    void KresliUsek(int paIndex, const QColor& paBarva) {
        if (paIndex < 0 || paIndex >= static_cast<int>(F_.ObrazyUseku.size()))
            return;
        const RObrazUseku& o = F_.ObrazyUseku[static_cast<size_t>(paIndex)];
        const RObrazDopravny& a = F_.ObrazyDopraven.at(static_cast<size_t>(o.Zacatek));
        const RObrazDopravny& b = F_.ObrazyDopraven.at(static_cast<size_t>(o.Konec));
        P_.BarvaPera = UsekNaCeste(paIndex) && paBarva != BarvaVyber ? BarvaCesta : paBarva;
        P_.SirkaPera = 1;
        P_.StylPera = TStylPera::Plne;
        P_.MoveTo(a.X, a.Y + Polovina(a.Dopravna));
        P_.LineTo(b.X, b.Y - Polovina(b.Dopravna));
    }

    QImage Obraz;

private:
    static int Polovina(const TDopravna* paDopravna) {
        return std::strcmp(paDopravna->NazevTridy(), "TStanice") == 0 ? VelikostStanice : VelikostDopravny;
    }
    bool JeDosazitelna(int paIndex) const {
        return std::find(F_.Dosazitelne.begin(), F_.Dosazitelne.end(), paIndex) != F_.Dosazitelne.end();
    }
    bool DopravnaNaCeste(int paIndex) const {
        const TDopravna* d = F_.ObrazyDopraven[static_cast<size_t>(paIndex)].Dopravna;
        for (const RDopravnaCesty& c : F_.Cesta.Dopravny)
            if (d && c.Dopravna == d)
                return true;
        return false;
    }
    bool UsekNaCeste(int paIndex) const {
        const TTratovyUsek* u = F_.ObrazyUseku[static_cast<size_t>(paIndex)].Usek;
        for (const RUsekCesty& c : F_.Cesta.Useky)
            if (c.Usek == u)
                return true;
        return false;
    }

    const TTratForm& F_;
    TReferencniPlatno P_;
};

class KresleniEditoru : public EditorTrati {
protected:
    // The editor's picture against the reference's: "" when equal.
    std::string Rozdil(const TReferencniSchema& paReference) const {
        const QImage& novy = E->imgTrat->Obraz();
        if (novy.size() != paReference.Obraz.size())
            return "the pictures differ in size";
        int pocet = 0;
        std::string prvni;
        for (int y = 0; y < novy.height(); ++y)
            for (int x = 0; x < novy.width(); ++x)
                if (novy.pixel(x, y) != paReference.Obraz.pixel(x, y) && pocet++ == 0)
                    prvni = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return pocet ? std::to_string(pocet) + " pixels differ, first at " + prvni : std::string();
    }

    // A whole frame of both, then highlights of a few elements drawn over it one by one.
    void OveritSnimek(const char* paKrok, const std::vector<int>& paDopravny,
                      const std::vector<int>& paUseky) {
        E->Prekreslit();
        TReferencniSchema reference(*E);
        reference.Prekreslit();
        ASSERT_EQ(Rozdil(reference), "") << paKrok;
        for (const int i : paDopravny)
            for (const QColor& barva : {BarvaVyber, BarvaNormalni, BarvaDosah}) {
                E->KresliDopravnu(i, barva);
                reference.KresliDopravnu(i, barva);
                ASSERT_EQ(Rozdil(reference), "") << paKrok << ", point " << i;
            }
        for (const int i : paUseky)
            for (const QColor& barva : {BarvaVyber, BarvaNormalni}) {
                E->KresliUsek(i, barva);
                reference.KresliUsek(i, barva);
                ASSERT_EQ(Rozdil(reference), "") << paKrok << ", section " << i;
            }
    }

    void Presunout(int paIndex, int paX, int paY) {
        RObrazDopravny& o = E->ObrazyDopraven.at(static_cast<size_t>(paIndex));
        o.X = paX;
        o.Y = paY;
        E->PrepocitatUseky(paIndex);
    }
};

} // namespace

TEST_F(KresleniEditoru, VzorkovaTratSCestouDosahemAVzdalenymiBody) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    const int lesna = Index("Horní Lesná"), lomnicka = Index("Lomnička");
    OveritSnimek("the column layout", {0, 9, lomnicka}, {0, 7, 11});

    // The points a route from Horní Lesná reaches, as its pick leaves them.
    Stav = 15;
    KlikNa(lesna);
    ASSERT_EQ(Stav, 16);
    ASSERT_FALSE(E->Dosazitelne.empty());
    OveritSnimek("the reachable points", {lesna, 3, lomnicka}, {2});

    // The route to Lomnička, the branch dragged beside the main line.
    E->Dosazitelne.clear();
    Stav = 0;
    E->Cesta = ::VybratCestu(*Main.Trat, E->ObrazyDopraven[static_cast<size_t>(lesna)].Dopravna,
                             E->ObrazyDopraven[static_cast<size_t>(lomnicka)].Dopravna);
    ASSERT_FALSE(E->Cesta.Useky.empty());
    Presunout(lomnicka, 330, 385);
    OveritSnimek("the route", {lesna, 4, lomnicka, 10}, {0, 7, 8});

    // Points far off the picture on every side: their sections cross it or run beside it. (The
    // reference walks every pixel from a section's start: only Lomnička, where a section ends,
    // goes to the end of the int range.)
    const struct {
        int Index, X, Y;
    } daleko[] = {{2, -100'000, 200'000}, {5, 300'000, -5},
                  {8, 232, -250'000},     {12, 2'000'000'000, -2'000'000'000},
                  {11, -7, 470},          {10, 464, 0}};
    for (const auto& d : daleko)
        Presunout(d.Index, d.X, d.Y);
    OveritSnimek("points far off", {2, 5, 11, 12}, {1, 2, 4, 5, 9, 10, 11});
}

TEST_F(KresleniEditoru, RozvetvenaTratNaNahodnychMistechVeZvetsenemObrazku) {
    // A chain of 150 points and beside every station a junction bridging to the next station;
    // two-track sections between every other pair of stations.
    static const char* const jmena[] = {
        "Žďár nad Sázavou", "Třebíč", "Česká Lípa", "Ústí nad Labem hl. n.", "Kouřim", "Říčany u Prahy",
        "Ďáblice",          "Ťapkov", "Ňůžky"};
    std::vector<TDopravna*> body;
    for (int i = 0; i < 150; ++i) {
        const std::string nazev = std::string(jmena[i % 9]) + " " + std::to_string(i);
        if (i % 10 == 0 || i == 149)
            body.push_back(Vlozit<TStanice>(nazev.c_str(), 2.0 * i));
        else if (i % 3 == 0)
            body.push_back(Vlozit<TOdbocka>(nazev.c_str(), 2.0 * i));
        else if (i % 3 == 1)
            body.push_back(Vlozit<THradlo>(nazev.c_str(), 2.0 * i));
        else
            body.push_back(Vlozit<THlaska>(nazev.c_str(), 2.0 * i));
    }
    for (int i = 0; i + 1 < 150; ++i)
        Spojit(body[static_cast<size_t>(i)], body[static_cast<size_t>(i) + 1], (i / 10) % 2 == 1 ? 2 : 1);
    for (int i = 0; i + 10 < 150; i += 10) {
        TDopravna* odbocka = Vlozit<TOdbocka>(("Odbočka Č" + std::to_string(i)).c_str(), 2.0 * i + 1);
        Spojit(body[static_cast<size_t>(i)], odbocka);
        Spojit(odbocka, body[static_cast<size_t>(i) + 10]);
    }
    Rozlozit();
    OveritShodu();
    Editovat([&] {
        E->NastavitVelikostKlienta(TTratForm::SirkaNavrhu + 400, 820);
        ASSERT_EQ(E->imgTrat->Obraz().size(), QSize(865, 820));
        OveritSnimek("the long column in the enlarged picture", {0, 20, 149}, {0, 30});

        std::mt19937 nahoda(14);
        const auto misto = [&](int paMez) {
            return std::uniform_int_distribution<int>(-600, paMez + 600)(nahoda);
        };
        for (int i = 0; i < static_cast<int>(E->ObrazyDopraven.size()); ++i)
            Presunout(i, misto(865), misto(820));
        OveritSnimek("random places", {1, 7, 60}, {3, 50, 160});

        E->Cesta = ::VybratCestu(*Main.Trat, body.front(), body.back());
        ASSERT_FALSE(E->Cesta.Useky.empty());
        for (int i = 0; i < static_cast<int>(E->ObrazyDopraven.size()); i += 7)
            E->Dosazitelne.push_back(i);
        OveritSnimek("route and reachable points", {0, 7, 8, 149}, {0, 1, 100});
    });
}
