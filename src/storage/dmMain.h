#pragma once
// The field splitter shared by the line file and the normative file.
#include <cstdint>
#include <string>

class TMainDM {
public:
    // Field paIndex (counted from 1) of paRadek, fields separated by ";".
    std::string Pole(const std::string& paRadek, std::uint8_t paIndex) const;
    // The same with a separator of one character; a separator of any other length never matches,
    // so the whole line is then field 1.
    std::string PoleOddelene(const std::string& paRadek, std::uint8_t paIndex,
                             const std::string& paOddelovac) const;
};

extern TMainDM MainDM;
