// Lines written and read back: every record, and the cases where the file cannot keep the model
// exactly as it was.
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"
#include "storage/Kodovani.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <functional>
#include <gtest/gtest.h>

using namespace test_trat;

namespace {

// Two routes through TratDM are shared by the tests here: ZapsatANacist goes through a real file
// and hands back a second model for comparing values, while Text stays in memory and gives the
// exact characters a save would hold.
class ObehTest : public SouborovyTest {
protected:
    // Writes paTrat to a file and reads it into paZpet; both must succeed.
    void ZapsatANacist(const TTrat& paTrat, TTrat& paZpet, const std::string& paJmeno = "trat.csv") {
        const std::string soubor = Cesta(paJmeno).string();
        // ASSERT_TRUE returns from this helper only. After a failure the calling test is marked as
        // failed but runs on, with paZpet left however the reader left it, so a test that follows
        // pointers into paZpet needs its own check first.
        ASSERT_TRUE(TratDM.Ulozit(paTrat, soubor)) << TratDM.ChybaUlozeni();
        ASSERT_TRUE(TratDM.Nacist(paZpet, soubor)) << TratDM.ChybaNacteni();
    }
    std::string Text(const TTrat& paTrat) {
        std::string text;
        // EXPECT_TRUE, because the ASSERT macros contain a plain return and do not compile in a
        // function that returns a value.
        EXPECT_TRUE(TratDM.ZapsatText(paTrat, text)) << TratDM.ChybaUlozeni();
        return text;
    }
};

// A line with every kind of record: stations with gaps in their track numbers and removed
// platforms, block posts of both kinds with platforms, a junction with sections on both sides,
// two-track sections with markers in both directions, halts, and filled matrices.
void BohataTrat(TTrat& t) {
    // Koleje is indexed by track number, so tracks 1 and 3 leave slot 2 as a gap; use Koleje[2] of
    // this station nowhere.
    TStanice* ct = Stanice(t, "Česká Třebová", 0, {1, 3});
    ct->PridatNastupiste(std::unique_ptr<TNastupiste>(Nastupiste(0.1, 0.2)));
    ct->PridatNastupiste(std::unique_ptr<TNastupiste>(Nastupiste(-0.2, 0.25)));
    ct->PridatNastupiste(std::unique_ptr<TNastupiste>(Nastupiste(0, 0.1)));
    // Removing a platform does not renumber the others: the one from -0.2 to 0.25 is still
    // Nastupiste[1] below, and the last one is still Nastupiste[2] in the comparison test.
    ct->OdebratNastupiste(0);
    // One platform serves two tracks here and the third platform serves none, which gives the
    // written track lists "1;3;" and an empty line.
    ct->Koleje[1]->PripojitNastupiste(ct->Nastupiste[1].get());
    ct->Koleje[3]->PripojitNastupiste(ct->Nastupiste[1].get());
    // A name that differs from the one the station gives by itself (the other end of this track is
    // written as S3) shows that the text is stored and not made up again on reading.
    ct->Koleje[3]->UkonceniL->Oznaceni = "Lč 3";

    THradlo* h1 = Hradlo(t, "Hradlo Řetová", 5.2);
    h1->PridatNastupiste(Nastupiste(5.1, 5.3), 1);
    h1->PridatNastupiste(Nastupiste(5.15, 5.25), 2);
    THlaska* hl = Hlaska(t, "Hláska Žďárec", 12);
    hl->PridatNastupiste(Nastupiste(11.9, 12.1), 1);
    TOdbocka* odb = Odbocka(t, "Odbočka Ústí", 20.125);
    TStanice* b = Stanice(t, "Brno", 30, {0, 1, 2});
    TStanice* c = Stanice(t, "Čáslav", 31, {2});

    TTratovyUsek* u1 = Usek(t, ct, h1, 2);
    // Replaces the preset name of one signal only; the other three are expected as 1L, 1S and 2L.
    u1->Koleje[2]->NavestidloS->Oznaceni = "Sč2";
    // The flag picks the list: true puts the marker into NavestiL, false into NavestiS. Track 1
    // ends up with three markers in L and two in S, hence the counts in "TTratovaKolej;3;2".
    Rychlostnik(u1, 1, true, 0.5, 100);
    Sklonovnik(u1, 1, true, 1.2, -3);
    Rychlostnik(u1, 1, true, 4, 80);
    // Added before the post at 2, yet written after it, because the markers are kept by position
    // and not by the order of adding.
    Rychlostnik(u1, 1, false, 4.8, 80);
    Sklonovnik(u1, 1, false, 2, 5);
    // A value this small is written with an exponent and a decimal comma, as 1,5E-5, and the
    // reader has to take that form back.
    Rychlostnik(u1, 2, true, 1.5e-5, 90);
    Sklonovnik(u1, 2, false, 3.3, -12);
    TZastavka* z1 = Zastavka(u1, "Zastávka Ořechov", 2.5);
    z1->PridatNastupiste(Nastupiste(2.45, 2.55), 1);
    z1->PridatNastupiste(Nastupiste(2.4, 2.6), 2);
    Zastavka(u1, "Zastávka Bez", 3.1)->PridatNastupiste(Nastupiste(3, 3.2), 1);
    // Added last but the nearest to the start, so it becomes the first halt of the section and
    // Zastávka Ořechov moves to index 1, where the comparison test renames it.
    Zastavka(u1, "Zastávka Dřív", 1.75);

    TTratovyUsek* u2 = Usek(t, h1, hl, 2);
    Zastavka(u2, "Zastávka Holá", 8);
    Usek(t, hl, odb, 2);
    TTratovyUsek* u4 = Usek(t, odb, b, 1);
    Sklonovnik(u4, 1, true, 25, 7);
    // The fifth section, reached as Prvky()[4] in the comparison test, which moves its end from
    // Čáslav to Brno. Inserting a section before it shifts that index.
    Usek(t, odb, c, 1);

    // Rows go by track number from 0, so highest track 3 needs four rows, and row 2 is zero
    // because there is no track 2. The two columns match the two tracks of the section to Hradlo
    // Řetová. The file gives this size as "4;2".
    ct->RychlostiS = {{10, 20}, {40, 50}, {0, 0}, {60, 70}};
    // Besides ordinary fractions this holds a negative value and 1e15, which is written as 1E15.
    ct->VyhybkyS = {{0.125, 0.25}, {0.3, 0.35}, {0, 0}, {-0.5, 1e15}};
    // A junction has one square matrix over all the section tracks that meet there: two from
    // Hláska Žďárec, one to Brno and one to Čáslav make 4 by 4.
    odb->Rychlosti = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    odb->Vyhybky = {{20.1, 20.2, 0, 0}, {0, 20.3, 20.05, 0}, {0, 0, 19.9, 0}, {20, 0, 0, 20.15}};
    b->RychlostiL = {{30}, {40}, {50}};
    b->VyhybkyL = {{29.5}, {29.6}, {29.7}};
    // Čáslav has track 2 only, yet the rows for 0 and 1 must be present so that the values of
    // track 2 sit at index 2.
    c->RychlostiL = {{0}, {0}, {60}};
    c->VyhybkyL = {{0}, {0}, {30.8}};
}

TEST_F(ObehTest, EveryRecordReadsBackIntoTheSameLine) {
    TTrat t;
    BohataTrat(t);
    TTrat zpet;
    ZapsatANacist(t, zpet);
    // RozdilTrati returns a text describing the difference, empty when there is none; comparing it
    // with "" makes a failure print what differs.
    EXPECT_EQ(RozdilTrati(t, zpet), "");
    // Read back, the line is written exactly as before: nothing drifts from one save to the next.
    EXPECT_EQ(Text(zpet), Text(t));
}

// The round trips are only as good as the comparison: it must see a change anywhere.
TEST_F(ObehTest, TheComparisonSeesEveryKindOfChange) {
    const auto stanice = [](TTrat& t, const char* n) { return dynamic_cast<TStanice*>(t.Dopravny.Najit(n)); };
    // Each entry pairs a label for the failure message with one change to a fresh copy of the
    // line. The new value must differ from the one BohataTrat sets, for example 21 against 20, or
    // the entry fails although the comparison works.
    const std::vector<std::pair<const char*, std::function<void(TTrat&)>>> zmeny = {
        {"poloha dopravny", [](TTrat& t) { t.Dopravny.Najit("Brno")->Poloha = 30.5; }},
        {"konec staniční koleje",
         [&](TTrat& t) { stanice(t, "Česká Třebová")->Koleje[3]->UkonceniS->Poloha = 1; }},
        {"nástupiště koleje", [&](TTrat& t) { stanice(t, "Česká Třebová")->Koleje[3]->OdpojitNastupiste(); }},
        {"konec nástupiště", [&](TTrat& t) { stanice(t, "Česká Třebová")->Nastupiste[2]->Konec = 9; }},
        {"rychlost stanice", [&](TTrat& t) { stanice(t, "Česká Třebová")->RychlostiS[0][1] = 21; }},
        {"výhybka stanice", [&](TTrat& t) { stanice(t, "Čáslav")->VyhybkyL[2][0] = 30.9; }},
        {"výhybka odbočky",
         [](TTrat& t) { dynamic_cast<TOdbocka*>(t.Dopravny.Najit("Odbočka Ústí"))->Vyhybky[3][3] = 1; }},
        {"nástupiště hradla",
         [](TTrat& t) { dynamic_cast<THradlo*>(t.Dopravny.Najit("Hradlo Řetová"))->OdebratNastupiste(2); }},
        {"označení návěstidla", [](TTrat& t) { t.Useky.Prvky()[0]->Koleje[2]->NavestidloS->Oznaceni = "x"; }},
        {"sklon",
         [](TTrat& t) {
             // The cast is unchecked and relies on BohataTrat: the post at 3.3 is the only S
             // marker on track 2. A speed board put before it would make this undefined behaviour.
             static_cast<TSklonovnik*>(t.Useky.Prvky()[0]->Koleje[2]->NavestiS.Prvni())->Sklon = 1;
         }},
        {"rychlost",
         [](TTrat& t) {
             // Relies on the last L marker of track 1 being the speed board at 4. A gradient post
             // added beyond 4 in BohataTrat would break the unchecked cast.
             static_cast<TRychlostnik*>(t.Useky.Prvky()[0]->Koleje[1]->NavestiL.Posledni())->Rychlost = 1;
         }},
        {"název zastávky", [](TTrat& t) { t.Useky.Prvky()[0]->Zastavky.Prvky()[1]->Nazev = "x"; }},
        {"konec úseku", [](TTrat& t) { t.Useky.Prvky()[4]->KoncovaDopravna = t.Dopravny.Najit("Brno"); }},
    };
    TTrat vzor;
    BohataTrat(vzor);
    for (const auto& [co, zmena] : zmeny) {
        TTrat t;
        BohataTrat(t);
        // Two lines built separately must compare equal before the change, otherwise the
        // difference found afterwards would prove nothing about zmena. This is also why t is built
        // anew in each pass.
        ASSERT_EQ(RozdilTrati(vzor, t), "");
        zmena(t);
        EXPECT_NE(RozdilTrati(vzor, t), "") << co;
    }
}

TEST_F(ObehTest, TheRecordsAreTheDocumentedOnes) {
    TTrat t;
    BohataTrat(t);
    const std::string text = Text(t);
    // Tracks 1 and 3 only, two platforms (the removed one leaves no trace), one of them serving
    // both tracks, the other none.
    EXPECT_NE(text.find("Česká Třebová;0;2;2\r\nTStanicniKolej;1\r\n"), std::string::npos);
    // The line after a platform lists the tracks it serves, each number followed by a separator. A
    // platform without tracks still gets its line, left empty, so the records after it stay in
    // step.
    EXPECT_NE(text.find("TStanicniKolej;3\r\nTUkoncujiciKolej;0,3;Lč 3\r\nTUkoncujiciKolej;-0,3;S3\r\n"
                        "TNastupiste;-0,2;0,25\r\n1;3;\r\nTNastupiste;0;0,1\r\n\r\nTHradlo\r\n"),
              std::string::npos);
    // The number after the position of a block post is its count of platforms; a junction record
    // ends with the position.
    EXPECT_NE(
        text.find(
            "THlaska\r\nHláska Žďárec;12;1\r\nTNastupiste;11,9;12,1\r\nTOdbocka\r\nOdbočka Ústí;20,125\r\n"),
        std::string::npos);
    // Two tracks: four signals, then both track records, markers of L before those of S.
    EXPECT_NE(
        text.find(
            "2;Česká Třebová;Hradlo Řetová;3\r\nTKryjiciDopravnu;5,2;1L\r\nTKryjiciDopravnu;0;1S\r\n"
            "TKryjiciDopravnu;5,2;2L\r\nTKryjiciDopravnu;0;Sč2\r\nTTratovaKolej;3;2\r\n"
            "TRychlostnik;0,5;100\r\nTSklonovnik;1,2;-3\r\nTRychlostnik;4;80\r\n"
            "TSklonovnik;2;5\r\nTRychlostnik;4,8;80\r\nTTratovaKolej;1;1\r\nTRychlostnik;1,5E-5;90\r\n"
            "TSklonovnik;3,3;-12\r\nTZastavka;Zastávka Dřív;1,75;0\r\nTZastavka;Zastávka Ořechov;2,5;2\r\n"),
        std::string::npos);
    // The L matrices come before the S ones, each side with its size first, then all speeds, then
    // all switch positions. No section lies on the L side of Česká Třebová, so "4;0" is followed
    // by no rows. A junction has a single size.
    EXPECT_NE(
        text.find("TStanice;Česká Třebová\r\n4;0\r\n4;2\r\n10;20\r\n40;50\r\n0;0\r\n60;70\r\n0,125;0,25\r\n"
                  "0,3;0,35\r\n0;0\r\n-0,5;1E15\r\nTOdbocka;Odbočka Ústí\r\n4;4\r\n1;2;3;4\r\n"),
        std::string::npos);
    // No separator after the last value of a matrix line; the file ends with the last record.
    EXPECT_TRUE(text.ends_with("TStanice;Čáslav\r\n3;1\r\n0\r\n0\r\n60\r\n0\r\n0\r\n30,8\r\n3;0\r\n"));
    EXPECT_TRUE(JePlatneUtf8(text));
}

TEST_F(ObehTest, ASharedPlatformIsWrittenTwiceAndReadBackAsTwo) {
    TTrat t;
    TStanice* a = Stanice(t, "A", 0, {1});
    THlaska* h = Hlaska(t, "H", 4);
    TStanice* b = Stanice(t, "B", 9, {1});
    // One object is registered for both tracks. The file has no way to say that two platforms are
    // the same, so it writes the record twice and counts 2.
    TNastupiste* spolecne = Nastupiste(3.9, 4.1);
    h->PridatNastupiste(spolecne, 1);
    h->PridatNastupiste(spolecne, 2);
    TTratovyUsek* u = Usek(t, a, h, 2);
    Usek(t, h, b, 2);
    TZastavka* z = Zastavka(u, "Z", 2);
    TNastupiste* zn = Nastupiste(1.9, 2.1);
    z->PridatNastupiste(zn, 1);
    z->PridatNastupiste(zn, 2);

    const std::string text = Text(t);
    EXPECT_NE(text.find("H;4;2\r\nTNastupiste;3,9;4,1\r\nTNastupiste;3,9;4,1\r\n"), std::string::npos);
    EXPECT_NE(text.find("TZastavka;Z;2;2\r\nTNastupiste;1,9;2,1\r\nTNastupiste;1,9;2,1\r\n"),
              std::string::npos);

    TTrat zpet;
    ZapsatANacist(t, zpet);
    // Sharing is the one thing that may differ, so only that part of the comparison is switched
    // off; positions, names and the rest must still match.
    EXPECT_EQ(RozdilTrati(t, zpet, {.SdilenaNastupiste = false}), "");
    auto* h2 = dynamic_cast<THlaska*>(zpet.Dopravny.Najit("H"));
    // The platforms are indexed by track number, so 1 and 2 are the two tracks. The pointers are
    // checked here before the lines below follow them.
    ASSERT_TRUE(h2 && h2->Nastupiste[1] && h2->Nastupiste[2]);
    EXPECT_FALSE(h2->Nastupiste.JeSpolecne());
    EXPECT_FALSE(zpet.Useky.Prvky()[0]->Zastavky.Prvky()[0]->Nastupiste.JeSpolecne());
    // The comparison does see the difference when asked to.
    EXPECT_NE(RozdilTrati(t, zpet), "");
}

// Boards, posts and halts that share a position keep their order, which the computation follows:
// before, every save turned each such pair round.
TEST_F(ObehTest, EqualPositionsComeBackInTheModelsOrder) {
    TTrat t;
    TStanice* a = Stanice(t, "A", 0, {1});
    TStanice* b = Stanice(t, "B", 10, {1});
    TTratovyUsek* u = Usek(t, a, b, 2);
    // A marker added at a position already taken goes in front of those there, so adding R60, S4,
    // R40 gives the list R40 S4 R60. The writer therefore turns such a run round: it writes 60, 4,
    // 40, and the reader, adding them in that order, arrives at the same list.
    Rychlostnik(u, 1, true, 3, 60);
    Sklonovnik(u, 1, true, 3, 4); // goes before the speed board at the same position
    Rychlostnik(u, 1, true, 3, 40);
    Rychlostnik(u, 1, true, 6, 50);
    // Equal has to mean equal as written. In the model this board lies just after the two at 0.3,
    // but all three read back as 0.3. Written as 70, 90, -2 they return as S-2 R90 R70; were R70
    // treated as a position of its own and written last, it would come back in front.
    Rychlostnik(u, 2, false, 0.1 + 0.2, 70); // 0,30000000000000004: written 0,3 like the next
    Rychlostnik(u, 2, false, 0.3, 90);
    Sklonovnik(u, 2, false, 0.3, -2);
    Zastavka(u, "Z1", 5);
    Zastavka(u, "Z2", 5);
    Zastavka(u, "Z3", 7);

    // Flattens the order into one string: for each track the L list, then the S list, and the
    // halts at the end.
    const auto poradi = [](const TTrat& trat) {
        const TTratovyUsek* usek = trat.Useky.Prvky()[0];
        std::string s;
        for (int k = 1; k <= 2; ++k)
            for (const auto* seznam : {&usek->Koleje[static_cast<size_t>(k)]->NavestiL,
                                       &usek->Koleje[static_cast<size_t>(k)]->NavestiS})
                for (const auto* n : seznam->Prvky()) {
                    // Markers are either speed boards or gradient posts, so a failed cast here
                    // means a gradient post. A third kind of marker would need its own branch
                    // before the static_cast.
                    if (const auto* r = dynamic_cast<const TRychlostnik*>(n))
                        s += "R" + std::to_string(r->Rychlost) + " ";
                    else
                        s += "S" + std::to_string(static_cast<const TSklonovnik*>(n)->Sklon) + " ";
                }
        for (const auto* z : usek->Zastavky.Prvky())
            s += z->Nazev + " ";
        return s;
    };
    // Track 1 gives the first four entries, track 2 the next three. Z2 stands before Z1 because
    // halts at equal positions follow the same rule as markers.
    const std::string vzor = "R40 S4 R60 R50 S-2 R90 R70 Z2 Z1 Z3 ";
    ASSERT_EQ(poradi(t), vzor);
    TTrat zpet;
    ZapsatANacist(t, zpet);
    EXPECT_EQ(poradi(zpet), vzor);
    // Read back, the line writes the same text again.
    EXPECT_EQ(Text(zpet), Text(t));
    // Only the runs of equal positions are written turned round; the reader is the same as ever.
    EXPECT_NE(Text(t).find(
                  "TTratovaKolej;4;0\r\nTRychlostnik;3;60\r\nTSklonovnik;3;4\r\nTRychlostnik;3;40\r\n"
                  "TRychlostnik;6;50\r\nTTratovaKolej;0;3\r\nTRychlostnik;0,3;70\r\nTRychlostnik;0,3;90\r\n"
                  "TSklonovnik;0,3;-2\r\n"),
              std::string::npos);
    EXPECT_NE(Text(t).find("TZastavka;Z1;5;0\r\nTZastavka;Z2;5;0\r\nTZastavka;Z3;7;0\r\n"),
              std::string::npos);
}

// Two speed boards at one position: the computation applies them in list order, so a save that
// turned them round moved every later time.
TEST_F(ObehTest, ALineWrittenAndReadAgainComputesTheSameRows) {
    TNormativ normativ;
    ASSERT_TRUE(normativ.Nacist(JIZDOMER_TEST_DATA "/normativ.csv"));
    // The flag speaks of the order of adding. With true the board for 120 is added first and the
    // one for 40 second, and since the later one goes in front, the list holds 40, then 120.
    const auto trat = [](TTrat& t, bool paPomalyDruhy) {
        TStanice* a = Stanice(t, "A", 0, {1});
        TStanice* b = Stanice(t, "B", 10, {1});
        TTratovyUsek* u = Usek(t, a, b, 1);
        Zastavka(u, "Z1", 6)->PridatNastupiste(Nastupiste(5.95, 6.05), 1);
        Zastavka(u, "Z2", 6)->PridatNastupiste(Nastupiste(5.9, 6.1), 1);
        Rychlostnik(u, 1, true, 2, paPomalyDruhy ? 120 : 40);
        Rychlostnik(u, 1, true, 2, paPomalyDruhy ? 40 : 120);
    };
    // Runs the whole computation from A to B and joins name, arrival and departure of each row
    // into one string, so that two timetables can be compared at once. The situation holds
    // pointers to the normative and the line, so both must outlive the call.
    const auto spocitat = [&](const TTrat& t) {
        RCesta cesta = VybratCestu(t, t.Dopravny.Najit("A"), t.Dopravny.Najit("B"));
        EXPECT_TRUE(NastavitKolejeCesty(t, cesta));
        TSituace situace(600, 100, 100, true, 0.35, 0.5, 0, 0, 60, 30, &normativ, cesta, {"Z1"});
        situace.Trat = &t;
        RJizdniRad rady = VytvoritJizdniRad(t);
        Vypocet.Vypocitat(situace, rady);
        std::string s;
        for (const RZaznamCasu& r : rady)
            s += r.Nazev + " " + std::to_string(r.Prijezd) + " " + std::to_string(r.Odjezd) + "; ";
        return s;
    };
    TTrat pomalyDruhy, pomalyPrvni;
    trat(pomalyDruhy, true);
    trat(pomalyPrvni, false);
    const std::string rady = spocitat(pomalyDruhy);
    // Guards the test itself: if both orders gave the same times, a save that swapped the boards
    // would go unnoticed below.
    ASSERT_NE(rady, spocitat(pomalyPrvni)) << "the order of the two boards must matter here";

    TTrat zpet;
    ZapsatANacist(pomalyDruhy, zpet);
    EXPECT_EQ(spocitat(zpet), rady);
    // A swap on every save would cancel out after two trips, so the rows are compared after the
    // first trip and again after the second.
    TTrat podruhe;
    ZapsatANacist(zpet, podruhe, "podruhe.csv");
    EXPECT_EQ(spocitat(podruhe), rady);
}

// A station whose highest track was removed after its matrices were filled, so the model holds
// more rows than the remaining tracks need.
class OdebranaKolejTest : public ObehTest {
protected:
    // This override replaces the inherited set-up, so the base version has to be called
    // explicitly, before anything else.
    void SetUp() override {
        ObehTest::SetUp();
        s = Stanice(t, "S", 0, {1, 2, 3});
        TStanice* b = Stanice(t, "B", 10, {1});
        Usek(t, s, b, 2);
        // Four rows for tracks 0 to 3, filled while track 3 still exists; the two columns are the
        // tracks of the section to B.
        s->RychlostiS = {{5, 6}, {40, 50}, {60, 70}, {80, 90}};
        s->VyhybkyS = {{0.5, 0.6}, {0.1, 0.2}, {0.3, 0.4}, {0.7, 0.8}};
        s->OdebratKolej(3);
    }
    TTrat t;
    // Points into t and does not own the station, so it is valid only as long as t keeps it.
    TStanice* s = nullptr;
};

TEST_F(OdebranaKolejTest, AStationWithoutItsHighestTrackReadsBackWithItsValues) {
    ASSERT_EQ(s->RychlostiS.size(), 4u); // the rows of track 3 stay in the model
    // The number of rows written follows the highest remaining track: track 2 gives three rows,
    // and 80;90 and 0,7;0,8 are left out.
    const std::string text = Text(t);
    EXPECT_NE(text.find("TStanice;S\r\n3;0\r\n3;2\r\n5;6\r\n40;50\r\n60;70\r\n0,5;0,6\r\n0,1;0,2\r\n0,3;0,"
                        "4\r\nTStanice;B"),
              std::string::npos);
    TTrat zpet;
    ZapsatANacist(t, zpet);
    // The model has four rows and the one read back has three, so the comparison must overlook
    // rows beyond the highest track. The exact sizes are checked separately below.
    EXPECT_EQ(RozdilTrati(t, zpet), "");
    auto* s2 = dynamic_cast<TStanice*>(zpet.Dopravny.Najit("S"));
    EXPECT_EQ(s2->RychlostiS, (Integer2DArray{{5, 6}, {40, 50}, {60, 70}}));
    EXPECT_EQ(s2->VyhybkyS, (Double2DArray{{0.5, 0.6}, {0.1, 0.2}, {0.3, 0.4}}));
}

TEST_F(OdebranaKolejTest, RowsForTracksBeyondTheLastAreAcceptedWhenReading) {
    // As such a station was written before: all four rows. The last one carries nothing now.
    std::string text = Text(t);
    const std::string zkracene = "3;2\r\n5;6\r\n40;50\r\n60;70\r\n0,5;0,6\r\n0,1;0,2\r\n0,3;0,4\r\n";
    const std::string uplne =
        "4;2\r\n5;6\r\n40;50\r\n60;70\r\n80;90\r\n0,5;0,6\r\n0,1;0,2\r\n0,3;0,4\r\n0,7;0,8\r\n";
    // Without this check a changed format would make find return npos, and replace would throw
    // instead of giving a readable failure.
    ASSERT_NE(text.find(zkracene), std::string::npos);
    text.replace(text.find(zkracene), zkracene.size(), uplne);
    TTrat zpet;
    ASSERT_TRUE(TratDM.NacistText(zpet, text)) << TratDM.ChybaNacteni();
    EXPECT_EQ(RozdilTrati(t, zpet), "");

    // They must still fit the columns the station has.
    text.replace(text.find("80;90\r\n"), 7, "80;90;1\r\n");
    // The size now claims three columns and the surplus row has three values, while the section to
    // B has two tracks. A row that would be dropped anyway does not excuse a wrong width, so
    // reading must fail.
    text.replace(text.find("4;2\r\n"), 5, "4;3\r\n");
    TTrat spatne;
    EXPECT_FALSE(TratDM.NacistText(spatne, text));
}

TEST_F(ObehTest, AnUnnamedStationOrJunctionKeepsItsMatrices) {
    TTrat t;
    TStanice* a = Stanice(t, "", 0, {1});
    TOdbocka* o = Odbocka(t, "O", 5);
    TStanice* b = Stanice(t, "B", 10, {1});
    Usek(t, a, o, 1);
    Usek(t, o, b, 1);
    a->RychlostiS = {{0}, {70}};
    a->VyhybkyS = {{0}, {0.4}};
    // Two sections of one track each meet at the junction, so its matrix is 2 by 2.
    o->Rychlosti = {{0, 40}, {50, 0}};
    // An empty name leaves nothing after the separator, but the record is still written and its
    // sizes follow as usual.
    EXPECT_NE(Text(t).find("rozvetveni\r\nTStanice;\r\n2;0\r\n2;1\r\n0\r\n70\r\n"), std::string::npos);
    TTrat zpet;
    ZapsatANacist(t, zpet);
    EXPECT_EQ(RozdilTrati(t, zpet), "");
}

TEST_F(ObehTest, LinesWithoutSectionsOrWithoutAnything) {
    TTrat prazdna;
    EXPECT_EQ(Text(prazdna), "rozvetveni\r\n");
    // An empty text, the bare heading, and the heading without a line end all count as a valid
    // line with nothing in it.
    for (const std::string& obsah :
         {std::string(), std::string("rozvetveni\r\n"), std::string("rozvetveni")}) {
        TTrat t;
        EXPECT_TRUE(TratDM.NacistText(t, obsah));
        EXPECT_TRUE(t.Dopravny.JePrazdny());
        EXPECT_TRUE(t.Useky.JePrazdny());
    }

    TTrat body;
    Stanice(body, "A", 0, {1, 2});
    Odbocka(body, "O", 3);
    Hradlo(body, "H", 4);
    // Without sections the matrices have no columns, but a station still states its rows: highest
    // track 2 gives "3;0" for each side. The junction has "0;0", and the block post has no record
    // in this part.
    EXPECT_TRUE(Text(body).ends_with("rozvetveni\r\nTStanice;A\r\n3;0\r\n3;0\r\nTOdbocka;O\r\n0;0\r\n"));
    TTrat zpet;
    ZapsatANacist(body, zpet);
    EXPECT_EQ(RozdilTrati(body, zpet), "");
}

TEST_F(ObehTest, CzechLettersSurviveInBothEncodings) {
    TTrat t;
    TStanice* a = Stanice(t, "Ústí nad Orlicí", 0, {1});
    a->Koleje[1]->UkonceniL->Oznaceni = "Lč1";
    THradlo* h = Hradlo(t, "Žďár – předjízdná", 6);
    TTratovyUsek* u = Usek(t, a, h, 1);
    u->Koleje[1]->NavestidloL->Oznaceni = "Př1";
    Zastavka(u, "Řečany nad Labem", 3);

    TTrat zUtf8;
    ZapsatANacist(t, zUtf8);
    EXPECT_EQ(RozdilTrati(t, zUtf8), "");
    const std::string bajty = PrecistSoubor(Cesta("trat.csv"));
    // These are the raw UTF-8 bytes, with Ú as C3 9A. A \x escape swallows every hex digit after
    // it, so literals are split where one follows: in the text below, "\xE8" and "1" must stay
    // apart or they would read as \xE81.
    EXPECT_NE(bajty.find("\xC3\x9A"
                         "st\xC3\xAD nad Orlic\xC3\xAD;0;1;0\r\n"),
              std::string::npos);

    // The same line as an older program would have written it, in Windows-1250.
    std::string cp1250 =
        Crlf("TStanice\n\xDAst\xED nad Orlic\xED;0;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;0,3;L\xE8"
             "1\n"
             "TUkoncujiciKolej;-0,3;S1\nTHradlo\n\x8E\xEF\xE1r \x96 p\xF8"
             "edj\xEDzdn\xE1;6;0\nTTratovyUsek\n"
             "1;\xDAst\xED nad Orlic\xED;\x8E\xEF\xE1r \x96 p\xF8"
             "edj\xEDzdn\xE1;1\nTKryjiciDopravnu;6;P\xF8"
             "1\n"
             "TKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\nTZastavka;\xD8"
             "e\xE8"
             "any nad Labem;3;0\nrozvetveni\n"
             "TStanice;\xDAst\xED nad Orlic\xED\n2;0\n2;1\n0\n0\n0\n0\n");
    // The text only tests the other encoding if it cannot pass as UTF-8. It cannot: \xDA would
    // open a two-byte sequence, and the letter s after it is no continuation byte.
    ASSERT_FALSE(JePlatneUtf8(cp1250));
    ZapsatSoubor(Cesta("cp1250.csv"), cp1250);
    TTrat zCp1250;
    ASSERT_TRUE(TratDM.Nacist(zCp1250, Cesta("cp1250.csv").string())) << TratDM.ChybaNacteni();
    EXPECT_EQ(RozdilTrati(t, zCp1250), "");
    // Written again, it is UTF-8.
    EXPECT_EQ(Text(zCp1250), Text(t));

    // An editor's byte order mark does not hide the first record.
    TTrat sBom;
    ASSERT_TRUE(TratDM.NacistText(sBom, "\xEF\xBB\xBF" + bajty));
    EXPECT_EQ(RozdilTrati(t, sBom), "");
}

} // namespace
