/*
 * Explains a computed run in Czech, segment by segment: what limited the speed, how the train
 * moves through the segment and how long it takes. VysvetlitUseky drives the work, asking TVypocet
 * for the normative speed and running time, letting PrubehUseku classify the motion, and building
 * the texts from the segment's reasons and those of its merged parts. The situation must be set in
 * the TVypocet passed in; Vypocitat clears it on returning, so it has to be set again first. Short
 * codes are produced beside the texts.
 */
#include "computation/clVysvetleniUseku.h"

#include "model/clDopravna.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string Kmh(double paRychlost) {
    return CisloCesky(paRychlost, 1) + " km/h";
}

// Rounds to whole metres first, so 0.25 km reads as 250 m.
std::string Metru(double paKm) {
    return CisloCesky(std::round(paKm * 1000)) + " m";
}

// Names the tracks in the order the train passes them: line to station on arrival, station to line
// on departure, and line to line when running through, which is the case that leaves the switch.
std::string Koleje(const RDuvodOmezeni& d) {
    const std::string kolej = "kolej " + std::to_string(d.Kolej);
    const std::string trat = "traťová kolej " + std::to_string(d.TratovaKolej);
    switch (d.Smer) {
    case ESmerOmezeni::Vjezd:
        return trat + " → " + kolej;
    case ESmerOmezeni::Odjezd:
        return kolej + " → " + trat;
    case ESmerOmezeni::Prujezd:
        break;
    }
    return trat + " → traťová kolej " + std::to_string(d.TratovaKolej2);
}

// The limit of a merged segment came from one of its parts; the others are told after it.
std::string KodSegmentu(const RUsek& u) {
    std::string kod = KodDuvodu(u.Duvod.Druh);
    for (const RCastUseku& c : u.Casti) {
        const std::string k = KodDuvodu(c.Duvod.Druh);
        // The plus signs around both strings make the search match whole codes, so each code is
        // listed once. A limit from "dopravna" with parts "dopravna" and "normativ" gives
        // "dopravna+normativ".
        if (("+" + kod + "+").find("+" + k + "+") == std::string::npos)
            kod += "+" + k;
    }
    return kod;
}

// Direction, tracks and train length are not compared, so reasons differing just in those count as
// the same and are not told twice.
bool StejnyDuvod(const RDuvodOmezeni& a, const RDuvodOmezeni& b) {
    return a.Druh == b.Druh && a.Rychlost == b.Rychlost && a.Poloha == b.Poloha && a.Dopravna == b.Dopravna &&
           a.Sklon == b.Sklon;
}

} // namespace

// Formats with at most paMist decimals, drops trailing zeros and uses the Czech decimal comma:
// 12.350 at three places becomes "12,35".
std::string CisloCesky(double paHodnota, int paMist) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", paMist, paHodnota);
    std::string s = b;
    // Zeros are stripped just behind a decimal point; without this test "100" would shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    // A small negative value such as -0.04 at one place is printed as "-0.0" and trimmed to "-0".
    if (s == "-0")
        s = "0";
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// KodSegmentu joins these codes with a plus sign and searches for them between plus signs, so a
// code must not contain one.
const char* KodDuvodu(EDuvodOmezeni paDruh) {
    switch (paDruh) {
    case EDuvodOmezeni::StanovenaRychlost:
        return "stanovena";
    case EDuvodOmezeni::Rychlostnik:
        return "rychlostnik";
    case EDuvodOmezeni::Dopravna:
        return "dopravna";
    case EDuvodOmezeni::Normativ:
        return "normativ";
    }
    return "";
}

std::string TextDuvodu(const RDuvodOmezeni& d) {
    switch (d.Druh) {
    case EDuvodOmezeni::StanovenaRychlost:
        return "stanovená rychlost " + Kmh(d.Rychlost);
    case EDuvodOmezeni::Rychlostnik: {
        std::string t = "rychlostník " + Kmh(d.Rychlost) + " v km " + CisloCesky(d.Poloha);
        // The addition is needed just when the limit takes effect away from the post itself,
        // because the whole train has to pass it first.
        if (d.DelkaVlaku != 0 && d.Platnost != d.Poloha)
            t += ", platí až od km " + CisloCesky(d.Platnost) + ", kdy jej projede celý vlak (délka vlaku " +
                 Metru(d.DelkaVlaku) + ")";
        return t;
    }
    case EDuvodOmezeni::Dopravna: {
        std::string t = "omezení " + Kmh(d.Rychlost) + " v dopravně " +
                        (d.Dopravna ? d.Dopravna->Nazev : "") + " (" + Koleje(d) + ")";
        // An arrival restriction ends at the stop position rather than behind a last switch, so it
        // has no train length to explain.
        if (d.Smer != ESmerOmezeni::Vjezd && d.DelkaVlaku != 0)
            t += ", platí do km " + CisloCesky(d.Platnost) +
                 ", až konec vlaku projede poslední výhybku v km " + CisloCesky(d.Vyhybka) +
                 " (délka vlaku " + Metru(d.DelkaVlaku) + ")";
        return t;
    }
    case EDuvodOmezeni::Normativ:
        return "normativ: sklon " + std::to_string(d.Sklon) + " ‰, váha " + std::to_string(d.VahaSloupce) +
               " t → " + Kmh(d.Rychlost);
    }
    return "";
}

const char* KodPrubehu(EPrubehUseku paPrubeh) {
    switch (paPrubeh) {
    case EPrubehUseku::Zrychluje:
        return "zrychluje";
    case EPrubehUseku::JedeNaMezi:
        return "jede";
    case EPrubehUseku::Brzdi:
        return "brzdi";
    case EPrubehUseku::BrzdiKZastaveni:
        return "brzdi-k-zastaveni";
    case EPrubehUseku::ZrychlujeABrzdi:
        return "zrychluje-a-brzdi";
    case EPrubehUseku::NedosahneMeze:
        return "nedosahne";
    }
    return "";
}

// The same cases as the running time of a segment: it reaches its top speed when the segment is
// long enough for accelerating up to it and braking from it; the passes have already lowered the
// top speed of a segment too short for the limit to what the train reaches.
EPrubehUseku PrubehUseku(const TVypocet& paVypocet, const RUsek& u) {
    // The situation is dereferenced directly, so it must be set before the call.
    const TSituace& s = *paVypocet.Situace;
    const double vN = paVypocet.MaximalniRychlost(u.Sklon, s.Vaha);
    const double v = std::min(u.NejvyssiRychlost, vN);
    // The limit before the passes lowered it, still capped by the normative. A reason without a
    // speed falls back to the segment's own top speed.
    const double mez = std::min<double>(u.Duvod.Rychlost > 0 ? u.Duvod.Rychlost : u.NejvyssiRychlost, vN);
    const bool zrychluje = u.VstupniRychlost < v;
    const bool brzdi = u.VystupniRychlost < v;
    const double sklon = u.Sklon / 100.0;
    const double L = std::fabs(u.Konec - u.Zacatek) * 1000;
    const double s1 = zrychluje ? TVypocet::DrahaZrychleni(u.VstupniRychlost, v, s.Zrychleni - sklon) : 0;
    const double s3 = brzdi ? TVypocet::DrahaBrzdeni(v, u.VystupniRychlost, s.Zpomaleni + sklon) : 0;
    // Two ways to miss the limit: the segment is too short for accelerating and braking, or the
    // passes have already lowered its top speed. With 100 km/h allowed, a top speed lowered to 70
    // and a normative of 120, v is 70 and mez is 100, so the limit is not reached.
    if (L < s1 + s3 || v < mez)
        return EPrubehUseku::NedosahneMeze;
    // The combined case has to come before the single ones, which would otherwise claim it.
    if (zrychluje && brzdi)
        return EPrubehUseku::ZrychlujeABrzdi;
    if (zrychluje)
        return EPrubehUseku::Zrychluje;
    if (brzdi)
        return u.VystupniRychlost == 0 ? EPrubehUseku::BrzdiKZastaveni : EPrubehUseku::Brzdi;
    return EPrubehUseku::JedeNaMezi;
}

// For NedosahneMeze, paMez is the limit the train misses; in the other cases it is the speed the
// train runs at.
std::string TextPrubehu(EPrubehUseku paPrubeh, const RUsek& u, double paMez) {
    const std::string z = Kmh(u.VstupniRychlost), na = Kmh(u.VystupniRychlost), mez = Kmh(paMez);
    switch (paPrubeh) {
    case EPrubehUseku::Zrychluje:
        return "zrychluje z " + z + " na " + mez + " a jede jí";
    case EPrubehUseku::JedeNaMezi:
        return "jede nejvyšší dovolenou rychlostí " + mez;
    case EPrubehUseku::Brzdi:
        return "jede rychlostí " + mez + " a brzdí na " + na;
    case EPrubehUseku::BrzdiKZastaveni:
        return "jede rychlostí " + mez + " a brzdí k zastavení";
    case EPrubehUseku::ZrychlujeABrzdi:
        return "zrychluje z " + z + " na " + mez + ", jede jí a brzdí na " + na;
    case EPrubehUseku::NedosahneMeze: {
        // This case covers several motions, so the wording is chosen again from the entry and exit
        // speeds against the lowered top speed. When neither is below it, the train passes at a
        // steady speed under the limit.
        const bool zrychluje = u.VstupniRychlost < u.NejvyssiRychlost;
        const bool brzdi = u.VystupniRychlost < u.NejvyssiRychlost;
        const std::string cil = u.VystupniRychlost == 0 ? " k zastavení" : " na " + na;
        const std::string nedosahne = ", aniž dosáhne " + mez;
        if (zrychluje && brzdi)
            return "zrychluje z " + z + " a brzdí" + cil + nedosahne;
        if (zrychluje)
            return "zrychluje z " + z + " na " + na + nedosahne;
        if (brzdi)
            return "brzdí z " + z + cil + nedosahne;
        return "jede rychlostí " + z + nedosahne;
    }
    }
    return "";
}

// Explains why a train stays slow after passing a post with a higher speed. With a post at km 10
// and a train 0.2 km long running towards higher kilometres, the new speed holds from km 10.2, so
// the segment ending there is told to be held from km 10 to 10.2. The result is empty unless the
// next segment's reason takes effect exactly at the end of this one and allows more.
std::string TextDelkyVlaku(const RUsek& u, const RUsek* paDalsi) {
    if (!paDalsi)
        return "";
    const RDuvodOmezeni& d = paDalsi->Duvod;
    if (d.Druh == EDuvodOmezeni::Dopravna || d.Druh == EDuvodOmezeni::Normativ || d.DelkaVlaku == 0 ||
        d.Platnost != u.Konec || d.Platnost == d.Poloha || d.Rychlost <= u.Duvod.Rychlost)
        return "";
    return "od km " + CisloCesky(d.Poloha) + " do km " + CisloCesky(d.Platnost) +
           " drží rychlost délka vlaku: vyšší rychlost za rychlostníkem v km " + CisloCesky(d.Poloha) +
           " platí, až jej projede celý vlak (" + Metru(d.DelkaVlaku) + ")";
}

// Returns one explanation for each segment, in the same order. An EChyba raised by the normative
// lookup or the running time passes through to the caller.
std::vector<RVysvetleniUseku> VysvetlitUseky(const TVypocet& paVypocet, const RUsekArray& paUseky) {
    std::vector<RVysvetleniUseku> v;
    v.reserve(paUseky.size());
    for (size_t i = 0; i < paUseky.size(); ++i) {
        const RUsek& u = paUseky[i];
        RVysvetleniUseku e;
        e.Zacatek = u.Zacatek;
        e.Konec = u.Konec;
        e.VstupniRychlost = u.VstupniRychlost;
        e.VystupniRychlost = u.VystupniRychlost;
        const double vN = paVypocet.MaximalniRychlost(u.Sklon, paVypocet.Situace->Vaha);
        // Same rule as mez in PrubehUseku; the two must stay in step, or the text would name a
        // different limit from the one the motion was judged by.
        e.Mez = std::min<double>(u.Duvod.Rychlost > 0 ? u.Duvod.Rychlost : u.NejvyssiRychlost, vN);
        e.Sklon = u.Sklon;
        e.Doba = paVypocet.DobaJizdyUseku(u);
        e.Prubeh = PrubehUseku(paVypocet, u);
        e.KodDuvodu = KodSegmentu(u);
        e.TextDuvodu = TextDuvodu(u.Duvod);
        // Merged parts keep their own reasons, told with their stretches (clipped to this segment,
        // as a later gradient post may have cut a merged one).
        const double od = std::min(u.Zacatek, u.Konec), po = std::max(u.Zacatek, u.Konec);
        for (const RCastUseku& c : u.Casti) {
            // Both ranges are put in ascending order before they are intersected, so the clipping
            // works for either running direction.
            const double a = std::max(od, std::min(c.Zacatek, c.Konec)),
                         b = std::min(po, std::max(c.Zacatek, c.Konec));
            // Skips a part lying wholly outside this segment, and one whose reason the text
            // already gives.
            if (b <= a || StejnyDuvod(c.Duvod, u.Duvod))
                continue;
            // Kilometres are written in running order: for a segment from 12 to 10, a part between
            // 11 and 11.5 reads "11,5–11".
            e.TextDuvodu += "; km " + CisloCesky(u.Zacatek < u.Konec ? a : b) + "–" +
                            CisloCesky(u.Zacatek < u.Konec ? b : a) + ": " + TextDuvodu(c.Duvod);
        }
        // The last segment has no successor, and a null pointer yields an empty text.
        const std::string delka = TextDelkyVlaku(u, i + 1 < paUseky.size() ? &paUseky[i + 1] : nullptr);
        if (!delka.empty())
            e.TextDuvodu += "; " + delka;
        e.TextPrubehu = TextPrubehu(
            e.Prubeh, u,
            e.Prubeh == EPrubehUseku::NedosahneMeze ? e.Mez : std::min(e.Mez, u.NejvyssiRychlost));
        v.push_back(std::move(e));
    }
    return v;
}
