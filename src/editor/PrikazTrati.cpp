/*
 * Undoes and redoes a change by handing the stored earlier or later state to a callback that
 * restores it.
 */
#include "editor/PrikazTrati.h"

#include <utility>

TPrikazTrati::TPrikazTrati(const QString& paNazev, TSdilenyStav paPred, TSdilenyStav paPo,
                           TObnoveni paObnovit)
    : QUndoCommand(paNazev), Pred_(std::move(paPred)), Po_(std::move(paPo)), Obnovit_(std::move(paObnovit)) {}

void TPrikazTrati::undo() {
    Obnovit_(Pred_);
}

void TPrikazTrati::redo() {
    // QUndoStack calls redo from push; clearing the flag there lets later calls restore Po_.
    if (Provedeno_) {
        Provedeno_ = false;
        return;
    }
    Obnovit_(Po_);
}
