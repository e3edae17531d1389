#pragma once
// One change of the line on the editor's undo stack: the line and its picture before and after
// it. The change is made before the command is pushed, so the first redo does nothing.
#include "editor/StavTrati.h"

#include <functional>

#include <QUndoCommand>

class TPrikazTrati : public QUndoCommand {
public:
    using TObnoveni = std::function<void(const RStavTrati&)>;
    TPrikazTrati(const QString& paNazev, RStavTrati paPred, RStavTrati paPo, TObnoveni paObnovit);

    void undo() override;
    void redo() override;

    const RStavTrati& Pred() const { return Pred_; }
    const RStavTrati& Po() const { return Po_; }

private:
    RStavTrati Pred_;
    RStavTrati Po_;
    TObnoveni Obnovit_;
    bool Provedeno_ = true;
};
