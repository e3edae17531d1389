/*
 * Builds a preview dialog that has its pages drawn by a callback, and runs such a dialog modally
 * on a printer that lives only for that call.
 */
#include "result/NahledTisku.h"

#include <memory>

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

QPrintPreviewDialog* VytvoritNahledTisku(QPrinter* paTiskarna, QWidget* paRodic,
                                         std::function<void(QPrinter&)> paVykreslit) {
    paTiskarna->setDocName(paRodic->windowTitle());
    auto* nahled = new QPrintPreviewDialog(paTiskarna, paRodic);
    nahled->setObjectName(QStringLiteral("dlgNahledTisku"));
    nahled->setWindowTitle(QStringLiteral("Náhled tisku"));
    QObject::connect(nahled, &QPrintPreviewDialog::paintRequested, paRodic,
                     [vykreslit = std::move(paVykreslit)](QPrinter* paT) { vykreslit(*paT); });
    return nahled;
}

void TisknoutSNahledem(const std::function<QPrintPreviewDialog*(QPrinter*)>& paVytvorit) {
    QPrinter tiskarna(QPrinter::HighResolution);
    // Declared after tiskarna, so the dialog is destroyed before the printer it was given.
    std::unique_ptr<QPrintPreviewDialog> nahled(paVytvorit(&tiskarna));
    nahled->exec();
}
