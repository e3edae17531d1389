#pragma once
// The line file reader as it was before reading was made fast: every line copied, every field
// found from the start of its line and returned as a string, numbers through temporary strings,
// UTF-8 checked byte by byte. Kept as the reference the fast reader must agree with, message for
// message (tests/core/test_dmTrat_rozdilovy.cpp).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TTrat;

namespace referencni {

// What TTratDM::NacistText did: reads paObsah into paTrat; True when every record was read.
// paChyba gets what ChybaNacteni said afterwards.
bool NacistText(TTrat& paTrat, std::string paObsah, std::string& paChyba);

// The helpers the train list file shares with the line file, as they were.
bool JePlatneUtf8(const std::string& paText);
std::string DekodovatText(std::string paObsah);
bool TextNaReal(const std::string& paText, char paOddelovac, double& paVysledek);
bool TextNaCele(const std::string& paText, std::int32_t& paVysledek);
std::vector<std::string> PoleRadku(const std::string& paRadek, std::size_t paPocet);

} // namespace referencni
