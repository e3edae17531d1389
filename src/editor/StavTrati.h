#pragma once
// A line as the editor's undo history keeps it: the line file's text, the editor's places of its
// points (never stored in the file), and who is who, so that whoever points into the line (the
// picture, a route, a list of stops) can be led to the elements that stand in for the old ones
// after the line is put back into an earlier state.
#include "computation/clSituace.h"
#include "editor/clObrazTrati.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TTrat;
class TZastavka;

// What became of each element of the line when it was put back: the element that now stands in
// for it, or nullptr when the state put back does not have it.
struct RPrekladPrvku {
    std::unordered_map<const TDopravna*, TDopravna*> Dopravny;
    std::unordered_map<const TTratovyUsek*, TTratovyUsek*> Useky;
    std::unordered_map<const TZastavka*, TZastavka*> Zastavky;

    TDopravna* Dopravna(const TDopravna* paDopravna) const;
    TTratovyUsek* Usek(const TTratovyUsek* paUsek) const;
    TZastavka* Zastavka(const TZastavka* paZastavka) const;
};

// The route's points and sections led over to the elements that stand for them; one that is gone
// becomes null, which OveritCestu refuses.
void PrelozitCestu(RCesta& paCesta, const RPrekladPrvku& paPreklad);

struct RStavTrati {
    // The line file with every point named by its order ("#0", "#1", …), so that two points of
    // one name, an empty name or a name the file cannot hold do not stop the state from being
    // read back; Nazvy holds the real names in the points' order.
    std::string Text;
    std::vector<std::string> Nazvy;
    // The identity of every point, section and halt in the line's order (halts section by
    // section).
    std::vector<std::uint64_t> IdDopraven, IdUseku, IdZastavek;
    // The picture: each place by the order of its point in the line, each section's place by the
    // section's order and the indexes of its ends' places.
    struct RMisto {
        int Dopravna = -1;
        int X = 0, Y = 0;
        bool operator==(const RMisto&) const = default;
    };
    struct RUsekObrazu {
        int Usek = -1;
        int Zacatek = -1, Konec = -1;
        bool operator==(const RUsekObrazu&) const = default;
    };
    std::vector<RMisto> Mista;
    std::vector<RUsekObrazu> UsekyObrazu;

    // The same line and picture (identities aside).
    bool Shoduje(const RStavTrati& paJiny) const {
        return Text == paJiny.Text && Nazvy == paJiny.Nazvy && Mista == paJiny.Mista &&
               UsekyObrazu == paJiny.UsekyObrazu;
    }
};

// A state shared by the commands it lies between (one's state after is the next one's before).
using TSdilenyStav = std::shared_ptr<const RStavTrati>;

// Takes states of one line and puts them back, keeping the identities of its elements.
class TStavyTrati {
public:
    // The state of paTrat with its picture. nullopt when the line file cannot hold the line
    // faithfully (its text would not read back into the same line): such a state cannot be put
    // back. The names of the points are changed for the writing and given back before returning.
    // A text equal to paZnamy's (a state taken before, so known to read back) is not read again.
    std::optional<RStavTrati> Zachytit(TTrat& paTrat, const TObrazyDopraven& paObrazyDopraven,
                                       const TObrazyUseku& paObrazyUseku,
                                       const RStavTrati* paZnamy = nullptr);

    // Puts paStav into paTrat (the same object; its elements are new ones) and its picture into
    // paObrazyDopraven and paObrazyUseku. The old elements are freed; the result says which new
    // element stands for each old one. A state that does not read raises EChyba and leaves the line
    // and the picture as they were.
    RPrekladPrvku Obnovit(const RStavTrati& paStav, TTrat& paTrat, TObrazyDopraven& paObrazyDopraven,
                          TObrazyUseku& paObrazyUseku);

    // Another line: no identity carries over.
    void Zapomenout();

private:
    std::uint64_t Id(const void* paPrvek, std::unordered_map<const void*, std::uint64_t>& paNove);

    std::unordered_map<const void*, std::uint64_t> Id_; // the elements of the line as last seen
    std::uint64_t DalsiId_ = 1;
};
