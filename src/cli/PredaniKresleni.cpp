/*
 * Hands a command that asks for a picture to the drawing program by replacing this process, trying
 * the fixed places in turn. When every attempt fails, the reason stays in a static string that
 * ProcChybiKresleni returns later, so PredatKresleniJeLiTreba has to run before a picture is
 * attempted for the message to be specific.
 */
#include "cli/PredaniKresleni.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace cli {

namespace {

// What the last attempt to start the drawing program found; empty before one.
std::string& PosledniChyba() {
    static std::string chyba;
    return chyba;
}

std::string SlozkaProgramu() {
    char cesta[PATH_MAX];
    // readlink writes no closing zero, so the text is built from the returned length. An error
    // (-1) or an empty result gives an empty folder, which callers take as unknown.
    const ssize_t delka = ::readlink("/proc/self/exe", cesta, sizeof cesta - 1);
    if (delka <= 0)
        return {};
    const std::string program(cesta, static_cast<size_t>(delka));
    const size_t lomitko = program.rfind('/');
    return lomitko == std::string::npos ? std::string() : program.substr(0, lomitko);
}

} // namespace

bool ChceObrazek(const RVolby& paVolby) {
    return (paVolby.Prikaz == EPrikaz::Vypocet && (paVolby.Vypocet.Grafikon || paVolby.Vypocet.Profil)) ||
           (paVolby.Prikaz == EPrikaz::Vlaky && paVolby.Vlaky.Grafikon);
}

std::vector<std::string> MistaKresliciCasti() {
    const std::string slozka = SlozkaProgramu();
    if (slozka.empty())
        return {};
    // ../libexec written out, so that a message names the folder itself.
    const size_t lomitko = slozka.rfind('/');
    // From /usr/bin this makes /usr, and so /usr/libexec/jizdomer as the second place.
    const std::string nadrazena = lomitko == std::string::npos ? std::string() : slozka.substr(0, lomitko);
    return {slozka + "/" + NazevKresliciCasti, nadrazena + "/libexec/jizdomer/" + NazevKresliciCasti};
}

void PredatKresleniJeLiTreba(const std::vector<std::string>& paArgumenty) {
    try {
        if (!ChceObrazek(ZpracovatVolby(paArgumenty)))
            return;
    } catch (const EChybaVstupu&) {
        return;
    }
    const std::vector<std::string> mista = MistaKresliciCasti();
    if (mista.empty()) {
        PosledniChyba() = "nelze zjistit, kde leží program jizdomer-cli (/proc/self/exe).";
        return;
    }
    // Stays false only when every attempt ended with ENOENT, which is reported as not installed.
    // Any other error, such as EACCES at one of the places, is reported as a program that cannot
    // be started.
    bool nalezena = false;
    for (const std::string& misto : mista) {
        std::vector<char*> argv;
        // The path being tried becomes argv[0]. The casts only satisfy the signature of execv,
        // which does not change the strings.
        argv.push_back(const_cast<char*>(misto.c_str()));
        for (const std::string& a : paArgumenty)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(misto.c_str(), argv.data());
        // Only a failed exec returns.
        nalezena = nalezena || errno != ENOENT;
    }
    // A list that is not empty has exactly two places, so both indices hold.
    PosledniChyba() = nalezena ? FormatZpravy("kreslicí část %s nelze spustit (hledána v %s a v %s).",
                                              NazevKresliciCasti, mista[0].c_str(), mista[1].c_str())
                               : FormatZpravy("kreslicí část %s není nainstalována (hledána v %s a v %s).",
                                              NazevKresliciCasti, mista[0].c_str(), mista[1].c_str());
}

std::string ProcChybiKresleni() {
    if (!PosledniChyba().empty())
        return PosledniChyba();
    return FormatZpravy("tento program kreslí jen prostřednictvím své kreslicí části %s.",
                        NazevKresliciCasti);
}

} // namespace cli
