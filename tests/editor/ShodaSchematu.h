#pragma once
// The schematic and the line hold the same elements: every place denotes a point of the line and
// every point has one place; every section entry denotes a section of the line whose ends are the
// places Zacatek and Konec, and every section has one entry.
#include "editor/fTrat.h"
#include "model/clTrat.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

inline void KontrolaShodySchematu(const TTratForm& paEditor, const TTrat& paTrat) {
    const auto dopravny = paTrat.Dopravny.JePrazdny() ? std::vector<TDopravna*>{} : paTrat.Dopravny.Prvky();
    const auto useky = paTrat.Useky.JePrazdny() ? std::vector<TTratovyUsek*>{} : paTrat.Useky.Prvky();
    ASSERT_EQ(paEditor.ObrazyDopraven.size(), dopravny.size());
    ASSERT_EQ(paEditor.ObrazyUseku.size(), useky.size());
    for (const RObrazDopravny& o : paEditor.ObrazyDopraven)
        EXPECT_EQ(std::count(dopravny.begin(), dopravny.end(), o.Dopravna), 1);
    for (const RObrazUseku& o : paEditor.ObrazyUseku) {
        ASSERT_EQ(std::count(useky.begin(), useky.end(), o.Usek), 1);
        ASSERT_GE(o.Zacatek, 0);
        ASSERT_GE(o.Konec, 0);
        ASSERT_LT(o.Zacatek, static_cast<int>(paEditor.ObrazyDopraven.size()));
        ASSERT_LT(o.Konec, static_cast<int>(paEditor.ObrazyDopraven.size()));
        EXPECT_EQ(paEditor.ObrazyDopraven[static_cast<size_t>(o.Zacatek)].Dopravna,
                  o.Usek->PocatecniDopravna);
        EXPECT_EQ(paEditor.ObrazyDopraven[static_cast<size_t>(o.Konec)].Dopravna, o.Usek->KoncovaDopravna);
    }
}
