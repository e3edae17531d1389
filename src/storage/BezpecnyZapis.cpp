#include "storage/BezpecnyZapis.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TDeskriptor {
public:
    explicit TDeskriptor(int paFd = -1) : Fd_(paFd) {}
    ~TDeskriptor() {
        if (Fd_ >= 0)
            close(Fd_);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;
    void Nastavit(int paFd) {
        if (Fd_ >= 0)
            close(Fd_);
        Fd_ = paFd;
    }
    int operator*() const { return Fd_; }

private:
    int Fd_;
};

// Signals that end a program but let it tidy up wait while a named file stands beside the
// target; they arrive once it has taken the target's place or is gone.
class TOdlozeneSignaly {
public:
    TOdlozeneSignaly() {
        sigset_t signaly;
        sigemptyset(&signaly);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&signaly, s);
        pthread_sigmask(SIG_BLOCK, &signaly, &Puvodni_);
    }
    ~TOdlozeneSignaly() { pthread_sigmask(SIG_SETMASK, &Puvodni_, nullptr); }
    TOdlozeneSignaly(const TOdlozeneSignaly&) = delete;
    TOdlozeneSignaly& operator=(const TOdlozeneSignaly&) = delete;

private:
    sigset_t Puvodni_;
};

// A file-size limit would end the program with SIGXFSZ in the middle of a save; held back, the
// write fails with EFBIG instead and the signal our own write raised is taken away again, so the
// caller reports the failure.
class TLimitVelikosti {
public:
    TLimitVelikosti() {
        sigemptyset(&Signal_);
        sigaddset(&Signal_, SIGXFSZ);
        sigset_t cekajici;
        sigpending(&cekajici);
        UzCekal_ = sigismember(&cekajici, SIGXFSZ) == 1;
        pthread_sigmask(SIG_BLOCK, &Signal_, &Puvodni_);
    }
    ~TLimitVelikosti() {
        sigset_t cekajici;
        sigpending(&cekajici);
        if (!UzCekal_ && sigismember(&cekajici, SIGXFSZ) == 1) {
            const timespec hned{};
            sigtimedwait(&Signal_, nullptr, &hned);
        }
        pthread_sigmask(SIG_SETMASK, &Puvodni_, nullptr);
    }
    TLimitVelikosti(const TLimitVelikosti&) = delete;
    TLimitVelikosti& operator=(const TLimitVelikosti&) = delete;

private:
    sigset_t Signal_;
    sigset_t Puvodni_;
    bool UzCekal_ = false;
};

// What is known of the target once it passed the checks.
struct RCil {
    std::string Skutecna; // the file that gets the content: links followed
    std::string Slozka;
    std::string Jmeno;
    bool Existuje = false;
    struct stat Stav {};
    TDeskriptor SlozkaFd;
};

RVysledekZapisu Odmitnuti(const std::string& paCesta, const std::string& paDuvod) {
    return {false, "Soubor " + paCesta + " nelze vytvořit pro zápis: " + paDuvod + ".", paDuvod, false};
}

RVysledekZapisu Selhani(const std::string& paCesta, const RCil& paCil, const std::string& paCo, int paChyba) {
    const std::string proc = "se nepodařilo " + paCo + ": " + PopisChybySystemu(paChyba) +
                             (paCil.Existuje ? "; zůstal, jaký byl" : "; nevznikl");
    return {false, "Soubor " + paCesta + " " + proc + ".", "soubor " + proc, true};
}

std::string DruhSouboru(mode_t paMod) {
    if (S_ISDIR(paMod))
        return "je to složka";
    if (S_ISFIFO(paMod))
        return "je to roura (FIFO), ne obyčejný soubor";
    if (S_ISCHR(paMod) || S_ISBLK(paMod))
        return "je to zařízení, ne obyčejný soubor";
    if (S_ISSOCK(paMod))
        return "je to soket, ne obyčejný soubor";
    return "není to obyčejný soubor";
}

// Empty when the target may be written, else why not; fills paCil and opens its folder.
std::string Proverit(const std::string& paCesta, const RVolbyZapisu& paVolby, RCil& paCil) {
    if (paCesta.empty())
        return "název souboru je prázdný";
    struct stat stav {};
    if (lstat(paCesta.c_str(), &stav) == 0) {
        paCil.Existuje = true;
        paCil.Skutecna = paCesta;
        if (S_ISLNK(stav.st_mode)) {
            // The link stays; the file it points at gets the content.
            char* skutecna = realpath(paCesta.c_str(), nullptr);
            if (!skutecna) {
                if (errno == ENOENT)
                    return "je to odkaz na soubor, který neexistuje";
                return PopisChybySystemu(errno);
            }
            paCil.Skutecna = skutecna;
            std::free(skutecna);
            if (stat(paCil.Skutecna.c_str(), &stav) != 0)
                return PopisChybySystemu(errno);
        }
        paCil.Stav = stav;
    } else if (errno != ENOENT) {
        return PopisChybySystemu(errno);
    } else {
        paCil.Skutecna = paCesta;
    }

    const std::size_t lomitko = paCil.Skutecna.rfind('/');
    paCil.Slozka = lomitko == std::string::npos ? "."
                   : lomitko == 0               ? "/"
                                                : paCil.Skutecna.substr(0, lomitko);
    paCil.Jmeno = lomitko == std::string::npos ? paCil.Skutecna : paCil.Skutecna.substr(lomitko + 1);

    if (paCil.Existuje) {
        if (!S_ISREG(paCil.Stav.st_mode))
            return DruhSouboru(paCil.Stav.st_mode);
        // Marked read-only for everybody: the superuser, whom no permission stops, keeps off too.
        if ((paCil.Stav.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return "soubor je jen pro čtení";
        if (faccessat(AT_FDCWD, paCil.Skutecna.c_str(), W_OK, AT_EACCESS) != 0)
            return PopisChybySystemu(errno);
        for (const std::string& chraneny : paVolby.Chranene) {
            struct stat s {};
            if (stat(chraneny.c_str(), &s) == 0 && s.st_dev == paCil.Stav.st_dev &&
                s.st_ino == paCil.Stav.st_ino)
                return "je to týž soubor jako vstupní soubor " + chraneny;
        }
    }
    if (paCil.Jmeno.empty())
        return "cesta nekončí názvem souboru";

    paCil.SlozkaFd.Nastavit(open(paCil.Slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (*paCil.SlozkaFd < 0) {
        if (errno == ENOENT)
            return "složka " + paCil.Slozka + " neexistuje";
        return "složku " + paCil.Slozka + " nelze otevřít (" + PopisChybySystemu(errno) + ")";
    }
    // The new file takes the target's place by a new entry in the folder.
    if (faccessat(*paCil.SlozkaFd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return "do složky " + paCil.Slozka + " nelze zapisovat (" + PopisChybySystemu(errno) + ")";
    return {};
}

// 0 or the system's error number.
int ZapsatVse(int paFd, std::string_view paObsah, const RVolbyZapisu& paVolby) {
    std::size_t hotovo = 0;
    while (hotovo < paObsah.size()) {
        const std::size_t kus = std::min<std::size_t>(paObsah.size() - hotovo, std::size_t{1} << 20);
        const ssize_t n = write(paFd, paObsah.data() + hotovo, kus);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        hotovo += static_cast<std::size_t>(n);
        if (paVolby.Prubeh)
            paVolby.Prubeh(hotovo);
    }
    return 0;
}

// The old file's owner, group and permissions, as far as the system lets us; the file is
// private until then (created with no more than the old permissions).
void PrevzitVlastnosti(int paFd, const RCil& paCil) {
    if (!paCil.Existuje)
        return;
    if (paCil.Stav.st_uid != geteuid() || paCil.Stav.st_gid != getegid()) {
        if (fchown(paFd, paCil.Stav.st_uid, paCil.Stav.st_gid) != 0 &&
            fchown(paFd, static_cast<uid_t>(-1), paCil.Stav.st_gid) != 0) {
            // Another user's file stays ours; its permissions still follow below.
        }
    }
    if (fchmod(paFd, paCil.Stav.st_mode & 07777) != 0) {
        // The file keeps what it was created with, which is no more than the old permissions.
    }
}

mode_t ModVytvoreni(const RCil& paCil) {
    return paCil.Existuje ? (paCil.Stav.st_mode & 0777) : 0666; // the umask applies to both
}

// A name beside the target: hidden, unlikely to be taken, short enough for any target's name.
std::string DocasneJmeno(const std::string& paJmeno) {
    static std::mt19937_64 nahoda{std::random_device{}()};
    std::size_t delka = std::min<std::size_t>(paJmeno.size(), 200);
    while (delka > 0 && delka < paJmeno.size() && (static_cast<unsigned char>(paJmeno[delka]) & 0xC0) == 0x80)
        --delka;
    char cislo[17];
    std::snprintf(cislo, sizeof cislo, "%016llx", static_cast<unsigned long long>(nahoda()));
    return "." + paJmeno.substr(0, delka) + "." + cislo + ".tmp";
}

// The folder's new entry on the disk too; a file system that cannot sync folders has none to lose.
RVysledekZapisu ZapsatSlozku(const std::string& paCesta, const RCil& paCil) {
    if (fsync(*paCil.SlozkaFd) != 0 && errno != EINVAL && errno != EROFS) {
        const std::string proc = "je zapsán, ale složku " + paCil.Slozka +
                                 " se nepodařilo uložit na disk: " + PopisChybySystemu(errno);
        return {false, "Soubor " + paCesta + " " + proc + ".", "soubor " + proc, true};
    }
    return {true, {}, {}, true};
}

// The way of file systems without unnamed files: a named file, removed on every way out.
RVysledekZapisu ZapsatPojmenovany(const std::string& paCesta, std::string_view paObsah,
                                  const RVolbyZapisu& paVolby, const RCil& paCil) {
    const TOdlozeneSignaly odlozene;
    std::string docasne;
    TDeskriptor fd;
    for (int pokus = 0; pokus < 16 && *fd < 0; ++pokus) {
        docasne = DocasneJmeno(paCil.Jmeno);
        fd.Nastavit(openat(*paCil.SlozkaFd, docasne.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                           ModVytvoreni(paCil)));
        if (*fd < 0 && errno != EEXIST)
            break;
    }
    if (*fd < 0)
        return Odmitnuti(paCesta, PopisChybySystemu(errno));

    struct TUklid {
        const RCil& Cil;
        const std::string& Jmeno;
        bool Hotovo = false;
        ~TUklid() {
            if (!Hotovo)
                unlinkat(*Cil.SlozkaFd, Jmeno.c_str(), 0);
        }
    } uklid{paCil, docasne};

    if (const int chyba = ZapsatVse(*fd, paObsah, paVolby))
        return Selhani(paCesta, paCil, "zapsat celý", chyba);
    PrevzitVlastnosti(*fd, paCil);
    if (fsync(*fd) != 0)
        return Selhani(paCesta, paCil, "zapsat celý", errno);
    if (renameat(*paCil.SlozkaFd, docasne.c_str(), *paCil.SlozkaFd, paCil.Jmeno.c_str()) != 0)
        return Selhani(paCesta, paCil, "nahradit", errno);
    uklid.Hotovo = true;
    return ZapsatSlozku(paCesta, paCil);
}

bool BezNepojmenovanych(int paChyba) {
    // Old kernels answer EISDIR, file systems without support EOPNOTSUPP.
    return paChyba == EOPNOTSUPP || paChyba == EISDIR || paChyba == EINVAL || paChyba == ENOTSUP;
}

RVysledekZapisu Zapsat(const std::string& paCesta, std::string_view paObsah, const RVolbyZapisu& paVolby,
                       const RCil& paCil) {
    if (paVolby.PojmenovanyDocasny)
        return ZapsatPojmenovany(paCesta, paObsah, paVolby, paCil);
    TDeskriptor fd(openat(*paCil.SlozkaFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, ModVytvoreni(paCil)));
    if (*fd < 0) {
        if (BezNepojmenovanych(errno))
            return ZapsatPojmenovany(paCesta, paObsah, paVolby, paCil);
        return Odmitnuti(paCesta, PopisChybySystemu(errno));
    }
    // Until it is linked, the file has no name: whatever ends the program, the system frees it.
    if (const int chyba = ZapsatVse(*fd, paObsah, paVolby))
        return Selhani(paCesta, paCil, "zapsat celý", chyba);
    PrevzitVlastnosti(*fd, paCil);
    if (fsync(*fd) != 0)
        return Selhani(paCesta, paCil, "zapsat celý", errno);

    // Linked under a name of its own, then renamed over the target in one step; only between
    // the two does it have a name, and signals wait for that moment to pass.
    const TOdlozeneSignaly odlozene;
    const std::string vlastni = "/proc/self/fd/" + std::to_string(*fd);
    std::string docasne;
    int chyba = EEXIST;
    for (int pokus = 0; pokus < 16 && chyba == EEXIST; ++pokus) {
        docasne = DocasneJmeno(paCil.Jmeno);
        if (linkat(AT_FDCWD, vlastni.c_str(), *paCil.SlozkaFd, docasne.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            linkat(*fd, "", *paCil.SlozkaFd, docasne.c_str(), AT_EMPTY_PATH) == 0)
            chyba = 0;
        else
            chyba = errno;
    }
    // Without /proc and without the right to link by descriptor: the named way from the start.
    if (chyba != 0)
        return ZapsatPojmenovany(paCesta, paObsah, paVolby, paCil);
    if (renameat(*paCil.SlozkaFd, docasne.c_str(), *paCil.SlozkaFd, paCil.Jmeno.c_str()) != 0) {
        const int chybaPrejmenovani = errno;
        unlinkat(*paCil.SlozkaFd, docasne.c_str(), 0);
        return Selhani(paCesta, paCil, "nahradit", chybaPrejmenovani);
    }
    return ZapsatSlozku(paCesta, paCil);
}

} // namespace

RVysledekZapisu ZapsatSouborBezpecne(const std::string& paCesta, std::string_view paObsah,
                                     const RVolbyZapisu& paVolby) {
    RCil cil;
    if (const std::string duvod = Proverit(paCesta, paVolby, cil); !duvod.empty())
        return Odmitnuti(paCesta, duvod);
    const TLimitVelikosti limit;
    return Zapsat(paCesta, paObsah, paVolby, cil);
}

RVysledekZapisu OveritCilZapisu(const std::string& paCesta, const RVolbyZapisu& paVolby) {
    RCil cil;
    if (const std::string duvod = Proverit(paCesta, paVolby, cil); !duvod.empty())
        return Odmitnuti(paCesta, duvod);
    return {true, {}, {}, false};
}

std::string PopisChybySystemu(int paCislo) {
    switch (paCislo) {
    case EACCES:
    case EPERM:
        return "chybí oprávnění";
    case EROFS:
        return "systém souborů je jen pro čtení";
    case ENOSPC:
        return "na disku není volné místo";
    case EDQUOT:
        return "je vyčerpána disková kvóta";
    case ENAMETOOLONG:
        return "název je příliš dlouhý";
    case ENOENT:
        return "soubor nebo složka neexistuje";
    case ENOTDIR:
        return "část cesty není složka";
    case EISDIR:
        return "je to složka";
    case ELOOP:
        return "odkazy tvoří smyčku";
    case EFBIG:
        return "soubor by přesáhl největší dovolenou velikost";
    case EIO:
        return "chyba vstupu nebo výstupu zařízení";
    case EMFILE:
    case ENFILE:
        return "je otevřeno příliš mnoho souborů";
    case ETXTBSY:
        return "soubor je právě spuštěný program";
    case EBUSY:
        return "soubor se právě používá";
    case EXDEV:
        return "soubor leží na jiném systému souborů";
    case EMLINK:
        return "soubor má příliš mnoho odkazů";
    case ENOMEM:
        return "nedostatek paměti";
    case EEXIST:
        return "soubor už existuje";
    default:
        return "chyba systému č. " + std::to_string(paCislo);
    }
}
