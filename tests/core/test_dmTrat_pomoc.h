#pragma once
// Shared by the line file tests: building lines in a few calls, comparing two lines deeply, and
// a scratch folder with the decimal comma set.
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test_trat {

struct RPorovnani {
    // Whether a platform shared by both tracks must be shared in the other line too; the file
    // writes it as two platforms.
    bool SdilenaNastupiste = true;
};

// Empty when the two lines hold the same points, sections, tracks, signals, markers, halts,
// platforms, station tracks and matrices in the same order (positions compared exactly);
// otherwise where they first differ. A station's removed platforms and the matrix rows past its
// highest track carry nothing and are not compared.
std::string RozdilTrati(const TTrat& paA, const TTrat& paB, const RPorovnani& paPorovnani = {});

// Builders. Station tracks get end signals at poloha ± 0,3 designated "L<n>" and "S<n>".
TStanice* Stanice(TTrat& paTrat, const std::string& paNazev, double paPoloha,
                  const std::vector<int>& paKoleje);
TOdbocka* Odbocka(TTrat& paTrat, const std::string& paNazev, double paPoloha);
THradlo* Hradlo(TTrat& paTrat, const std::string& paNazev, double paPoloha);
THlaska* Hlaska(TTrat& paTrat, const std::string& paNazev, double paPoloha);
// Covering signals at the end points' positions, designated "<k>L" / "<k>S".
TTratovyUsek* Usek(TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec, int paKoleji);
void Rychlostnik(TTratovyUsek* paUsek, int paKolej, bool paSmerL, double paPoloha, int paRychlost);
void Sklonovnik(TTratovyUsek* paUsek, int paKolej, bool paSmerL, double paPoloha, int paSklon);
TZastavka* Zastavka(TTratovyUsek* paUsek, const std::string& paNazev, double paPoloha);
TNastupiste* Nastupiste(double paZacatek, double paKonec); // caller hands it over

// The text with LF turned into CR LF, so that fixtures can be written readably.
std::string Crlf(const std::string& paText);

std::string PrecistSoubor(const std::filesystem::path& paCesta);
void ZapsatSoubor(const std::filesystem::path& paCesta, const std::string& paObsah);

// A fresh folder for files, removed afterwards; the decimal comma for the test's duration.
class SouborovyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path Cesta(const std::string& paJmeno) const { return Slozka / paJmeno; }

    std::filesystem::path Slozka;

private:
    char PuvodniOddelovac_ = ',';
};

} // namespace test_trat
