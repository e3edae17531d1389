// The pictures in jizdomer-cli itself, which links no Qt: it hands every command that asks for one
// to its drawing program (PredaniKresleni.h), so these run only when that program could not be
// started. The rows are printed all the same; the picture fails like any other write.
#include "cli/Grafikon.h"
#include "cli/PredaniKresleni.h"

namespace cli {

namespace {

RVysledekZapisu KresleniChybi(const std::string& paSoubor) {
    const std::string proc = ProcChybiKresleni();
    return {false, FormatZpravy("Soubor %s nelze nakreslit: %s", paSoubor.c_str(), proc.c_str()), proc,
            false};
}

} // namespace

RVysledekZapisu UlozitPopisGrafikonu(const std::string& paSoubor, const RPopisGrafikonu&, int, int,
                                     const RVolbyZapisu&) {
    return KresleniChybi(paSoubor);
}

RVysledekZapisu UlozitGrafikon(const std::string& paSoubor, const TTrat&, const RJizdniRad&, const TSituace&,
                               int, int, const RVolbyZapisu&) {
    return KresleniChybi(paSoubor);
}

RVysledekZapisu UlozitGrafikonVlaku(const std::string& paSoubor, const TTrat&, const RSeznamVlaku&,
                                    const std::vector<RVypocetVlaku>&, const RVysledekKonfliktu&, int, int,
                                    const RVolbyZapisu&) {
    return KresleniChybi(paSoubor);
}

RVysledekZapisu UlozitProfil(const std::string& paSoubor, const TSituace&, const RUsekArray&,
                             const RJizdniRad&, const RVolbyZapisu&) {
    return KresleniChybi(paSoubor);
}

} // namespace cli
