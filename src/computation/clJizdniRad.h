#pragma once
// The timetable rows a computation fills: one per traffic point and halt of the whole line.
#include "computation/clSituace.h"

// Rows of every traffic point in the order of the line's list, then of every halt of every
// section (sections in list order, halts in each section's order), with no times, sorted by
// SeraditJizdniRad.
RJizdniRad VytvoritJizdniRad(const TTrat& paTrat);

// Sorts by Poloha, ascending, by insertion: a row moves to the front past every row whose Poloha
// is strictly greater, so equal positions keep their order.
void SeraditJizdniRad(RJizdniRad& paJizdniRad);
