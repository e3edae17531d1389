#include "dialogs/NastupisteKoleji.h"

#include "dialogs/Pomocne.h"
#include "dialogs/fNastupiste.h"
#include "model/clNastupiste.h"
#include "platform/clHlaseni.h"
#include "storage/Cisla.h"

#include <memory>

using namespace dialogy;

const QString TFormularSNastupisti::JenDruheNastupiste =
    QStringLiteral("soubor trati neumí zapsat nástupiště jen u koleje 2.");

void TFormularSNastupisti::ZobrazitKolej(int paKolej) {
    TNastupiste* n = Nastupiste()[paKolej];
    if (paKolej == 1)
        ZobrazitNastupisteKoleje(n, lblNast1Zacatek, chbOdpojit1, imgNastupiste1, lblNast1Konec);
    else
        ZobrazitNastupisteKoleje(n, lblNast2Zacatek, chbOdpojit2, imgNastupiste2, lblNast2Konec);
}

void TFormularSNastupisti::imgNastupiste1Click() {
    TNastupisteKoleji& nastupiste = Nastupiste();
    const bool novy = !nastupiste[1];
    if (novy) {
        auto n = std::make_unique<TNastupiste>();
        if (nastupiste.Pridat(n.get(), 1))
            n.release();
    }
    if (NastupisteForm->UpravitNastupiste(nastupiste[1]) != TVysledek::Ok) {
        if (!novy && nastupiste[2]) {
            Hlaseni.Zprava(QStringLiteral("Nástupiště u koleje 1 zůstává, dokud má kolej 2 nástupiště: ") +
                           JenDruheNastupiste);
            return;
        }
        nastupiste.Odebrat(1);
        ZobrazitKolej(1);
        return;
    }
    ZobrazitKolej(1);
    if (chbSpolecne->isChecked() && ZobrazenaKolej2()) {
        if (!nastupiste[2]) {
            nastupiste.Pridat(nastupiste[1], 2);
        } else if (nastupiste[2] != nastupiste[1]) {
            if (Hlaseni.Dotaz(
                    QStringLiteral("Nahradit nástupiště"),
                    QStringLiteral("Druhé nástupiště existuje a není stejné s prvním! Má se zahodit a "
                                   "nahradit prvním?"),
                    this)) {
                nastupiste.Odebrat(2);
                nastupiste.Pridat(nastupiste[1], 2);
            }
        }
        ZobrazitKolej(2);
    }
}

void TFormularSNastupisti::imgNastupiste2Click() {
    TNastupisteKoleji& nastupiste = Nastupiste();
    if (!nastupiste[1] && !nastupiste[2]) {
        Hlaseni.Zprava(QStringLiteral("Nástupiště u koleje 2 lze zadat až po nástupišti u koleje 1: ") +
                       JenDruheNastupiste);
        return;
    }
    if (!nastupiste[2]) {
        auto n = std::make_unique<TNastupiste>();
        if (nastupiste.Pridat(n.get(), 2))
            n.release();
    }
    if (NastupisteForm->UpravitNastupiste(nastupiste[2]) != TVysledek::Ok) {
        // A shared platform stays with track 1.
        nastupiste.Odebrat(2);
        ZobrazitKolej(2);
        return;
    }
    ZobrazitKolej(2);
}

void TFormularSNastupisti::UlozitNazevAPolohu(std::string& paNazev, double& paPoloha) {
    paNazev = Std(ledNazev->text());
    double poloha = 0;
    if (TextNaReal(Std(ledPoloha->text()), poloha))
        paPoloha = poloha;
    else
        Hlaseni.Zprava(HodnotaNeniPlatna(ledPoloha->text()));
}

void TFormularSNastupisti::Odpojit() {
    TNastupisteKoleji& nastupiste = Nastupiste();
    const bool odpojit1 = chbOdpojit1->isChecked(), odpojit2 = chbOdpojit2->isChecked();
    if (odpojit1) {
        if (nastupiste[1] && nastupiste[2] && !odpojit2)
            Hlaseni.Zprava(
                QStringLiteral("Nástupiště u koleje 1 nebylo odpojeno, protože kolej 2 má nástupiště: ") +
                JenDruheNastupiste);
        else
            nastupiste.Odebrat(1);
    }
    if (odpojit2)
        nastupiste.Odebrat(2);
}
