/*
 * Runs the command line program's entry function inside the test process and hands back its status
 * and both output streams as strings, so that tests can compare them exactly. The input paths are
 * built from the JIZDOMER_SOURCE_DIR macro, so they do not depend on how a test is started. The
 * file helpers work on raw bytes, and TDocasnaSlozka gives a test a folder to write in.
 */
#pragma once
// Shared bits of the jizdomer-cli tests: running the program in-process, temporary folders, files.
#include "cli/Prikazy.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace test_cli {

// Must stay above the three paths below: they are built from it during static initialisation,
// which follows the order of definition.
inline const std::filesystem::path Zdroje = JIZDOMER_SOURCE_DIR;
inline const std::string Priklad = (Zdroje / "routes" / "priklad.csv").string();
inline const std::string UkazkovaTrat = (Zdroje / "routes" / "lesna_kamenec.csv").string();
inline const std::string Normativ = (Zdroje / "normatives" / "zakladni.csv").string();

struct RBeh {
    int Status;
    std::string Vystup;
    std::string Chyby;
};

inline RBeh Spustit(const std::vector<std::string>& paArgumenty) {
    std::ostringstream vystup, chyby;
    const int status = cli::Spustit(paArgumenty, vystup, chyby);
    return {status, vystup.str(), chyby.str()};
}

// A computation on the example line from A to B with the comma separator, plus paDalsi.
inline RBeh VypocetPrikladu(const std::vector<std::string>& paDalsi = {}) {
    std::vector<std::string> a = {"vypocet", "--trat", Priklad, "--normativ",  Normativ, "--z",
                                  "A",       "--do",   "B",     "--oddelovac", ","};
    a.insert(a.end(), paDalsi.begin(), paDalsi.end());
    return Spustit(a);
}

inline std::string Precist(const std::filesystem::path& paSoubor) {
    // Binary mode leaves CR LF as it is, so whole files can be compared byte for byte. A file that
    // cannot be opened reads as empty text.
    std::ifstream f(paSoubor, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void Zapsat(const std::filesystem::path& paSoubor, const std::string& paObsah) {
    std::ofstream f(paSoubor, std::ios::binary);
    f << paObsah;
}

inline std::vector<std::string> Radky(const std::string& paText) {
    std::vector<std::string> out;
    std::istringstream s(paText);
    // A line break at the end adds no empty last line, and a CR before the LF stays in the line.
    for (std::string r; std::getline(s, r);)
        out.push_back(r);
    return out;
}

// A folder of its own under the system's temporary folder, removed with the object.
class TDocasnaSlozka {
public:
    TDocasnaSlozka() {
        // The process number keeps parallel test programs apart, the counter the objects within
        // one program.
        static std::atomic<int> citac{0};
        Cesta = std::filesystem::temp_directory_path() /
                ("jizdomer_cli_" + std::to_string(::getpid()) + "_" + std::to_string(citac++));
        std::filesystem::create_directories(Cesta);
    }
    ~TDocasnaSlozka() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::error_code e;
        std::filesystem::remove_all(Cesta, e);
    }
    // A copy would remove the folder while the other object still uses it.
    TDocasnaSlozka(const TDocasnaSlozka&) = delete;
    TDocasnaSlozka& operator=(const TDocasnaSlozka&) = delete;

    std::string Soubor(const std::string& paNazev) const { return (Cesta / paNazev).string(); }

    std::filesystem::path Cesta;
};

} // namespace test_cli
