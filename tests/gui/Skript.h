#pragma once
// The scripted seam: tests say in advance how every modal window, question and file dialog is
// answered, and every message is recorded instead of shown.
#include "platform/DialogSouboru.h"
#include "platform/Formular.h"
#include "platform/Rozhrani.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

class TSkript : public TRozhrani {
public:
    TSkript();
    ~TSkript() override;

    TVysledek UkazatModalne(TFormular& paFormular) override;
    void Zprava(const QString& paText) override;
    bool VybratSoubor(TDialogSouboru& paDialog) override;

    // The next modal window: the action gets it shown, acts on it (types, clicks, closes).
    void PriOkne(std::function<void(TFormular&)> paAkce) { Okna.push_back(std::move(paAkce)); }
    // The next question, answered by its button; its caption and text are recorded.
    void Odpovedet(bool paAno);
    // The next question, closed by its close box.
    void ZavritDotaz();
    // The next question whether to save changes, answered by the button of paOdpoved (Ok Uložit,
    // Ne Neukládat, Zrusit Zrušit) or, for Zadny, closed by its close box; its text is recorded in
    // Dotazy.
    void UlozitZmeny(TVysledek paOdpoved);
    // The next file dialog: the file chosen, or nullopt for Cancel.
    void Soubor(std::optional<QString> paSoubor) { Soubory.push_back(std::move(paSoubor)); }
    // The next track-number window: each text in turn typed and OK pressed until it closes.
    void ZadatKolej(std::vector<QString> paTexty);

    // Every scripted window and file dialog shown, and no message left waiting for the event loop.
    bool VseZodpovezeno() const { return Okna.empty() && Soubory.empty() && !CekajiZpravy(); }

    std::vector<QString> Zpravy;
    struct RDotaz {
        QString Nadpis, Text;
    };
    std::vector<RDotaz> Dotazy;
    std::vector<QString> NadpisyOken;    // caption of every modal window shown
    std::vector<TDialogSouboru> Dialogy; // every file dialog as it was asked
    // Called for every message; a test may act while it is "shown".
    std::function<void(const QString&)> PriZprave;

private:
    std::deque<std::function<void(TFormular&)>> Okna;
    std::deque<std::optional<QString>> Soubory;
};
