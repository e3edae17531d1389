#pragma once
// The print preview both result windows use: the Czech title, the printer's document name, and
// every page drawn by the window's own printing.
#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// paTiskarna's page layout is set by the caller; paRodic owns nothing, the caller owns the dialog.
QPrintPreviewDialog* VytvoritNahledTisku(QPrinter* paTiskarna, QWidget* paRodic,
                                         std::function<void(QPrinter&)> paVykreslit);
// Shows the preview paVytvorit makes, modally, on a printer of high resolution.
void TisknoutSNahledem(const std::function<QPrintPreviewDialog*(QPrinter*)>& paVytvorit);
