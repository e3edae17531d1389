#pragma once
// The conflicts of a train list's diagram as a table: kind, trains, place, time of day; the whole
// message as the row's tooltip. Picking a row (click or keys) announces its conflict.
#include "grafikon/clPopisGrafikonu.h"

#include <cstddef>
#include <functional>
#include <vector>

#include <QTableWidget>

class TTabulkaKonfliktu : public QTableWidget {
public:
    explicit TTabulkaKonfliktu(QWidget* paRodic = nullptr);

    // Rows in the order given; the selection goes.
    void Nastavit(const std::vector<RZnackaKonfliktu>& paKonflikty);
    // The conflict of the row picked, by its index in the list given to Nastavit.
    std::function<void(size_t)> PriVyberu;

    // Time of day span as the table shows it: "7:08:00 – 7:11:00", one time when both are equal.
    static QString TextCasu(const RZnackaKonfliktu& paKonflikt);
};
