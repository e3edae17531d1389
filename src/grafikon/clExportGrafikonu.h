#pragma once
// The diagram as file contents: PNG of any size and pixel density, SVG (vector, the same bytes for
// the same diagram), PDF (vector, fonts embedded). The caller writes them through the safe write.
// Needs a QGuiApplication (fonts).
#include "grafikon/clKresleniGrafikonu.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

// paVelikost in logical pixels; paMeritko > 1 renders that many device pixels per logical one
// (2 for a sharp picture on a 2× screen or in print).
QImage ObrazGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                      double paMeritko = 1);
QByteArray GrafikonPng(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       double paMeritko = 1);
QByteArray GrafikonSvg(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       const QString& paNadpis);
// One page of paStrana points, the diagram filling it.
QByteArray GrafikonPdf(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSizeF paStrana,
                       const QString& paNadpis);

// The export format a file name asks for by its extension, case-insensitive; PNG for any other.
enum class EFormatGrafikonu { Png, Svg, Pdf };
EFormatGrafikonu FormatPodleJmena(const QString& paSoubor);

// The whole diagram (every run, the whole line, CelyPohled) as a file of paFormat: a PNG of
// paVelikost pixels, an SVG of as many units, a PDF page of as many points. The one call for a
// program that only writes the picture (a train list's diagram from the command line).
QByteArray ExportGrafikonu(const RPopisGrafikonu& paPopis, EFormatGrafikonu paFormat, QSize paVelikost,
                           const QString& paNadpis);
