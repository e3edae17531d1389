#pragma once
// Numbers in text, for the files and for every window.
//
// Reals: the shortest general form with up to 15 significant digits (fixed notation unless the
// decimal exponent is below -4 or at least 15; exponent as in 1,5E-5, 1E15, -2,5E20) with the
// regional decimal separator. Integers: plain decimal digits with "-" for negative values.
// Conversion goes through std::to_chars/from_chars, which ignore the C locale that a GUI toolkit
// may have switched.
#include <cstdint>
#include <string>
#include <string_view>

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG, the first that is
// set); "," under the C/POSIX locale and whenever the locale is unknown.
char RegionalniOddelovac();
// The separator a locale name stands for ("cs_CZ.UTF-8" -> ',', "en_US" -> '.'), judged by its
// language and territory alone; "," for C/POSIX, empty and unknown names.
char OddelovacLocale(const std::string& paLocale);

// The separator the program uses; RegionalniOddelovac() until set otherwise.
char Oddelovac();
void NastavitOddelovac(char paOddelovac);

std::string RealNaText(double paHodnota, char paOddelovac);
std::string RealNaText(double paHodnota); // with Oddelovac()

// Accepts an optional sign, digits with at most one paOddelovac, and an optional exponent
// (E or e, optional sign, digits). Rejects anything else: spaces, the other separator, thousands
// separators, "inf"/"nan", and values beyond the range of a double (over- and underflow).
// On failure paVysledek is unchanged.
bool TextNaReal(std::string_view paText, char paOddelovac, double& paVysledek);
bool TextNaReal(std::string_view paText, double& paVysledek); // with Oddelovac()

std::string CeleNaText(std::int32_t paHodnota);
// Accepts an optional "-" and decimal digits (leading zeros allowed) within the range of a 32-bit
// integer; anything else fails and leaves paVysledek unchanged.
bool TextNaCele(std::string_view paText, std::int32_t& paVysledek);
