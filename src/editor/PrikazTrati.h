#pragma once
// One change of the line on the editor's undo stack: the line and its picture before and after
// it. The change is made before the command is pushed, so the first redo does nothing.
#include "editor/StavTrati.h"

#include <functional>

#include <QUndoCommand>

class TPrikazTrati : public QUndoCommand {
public:
    using TObnoveni = std::function<void(const TSdilenyStav&)>;
    TPrikazTrati(const QString& paNazev, TSdilenyStav paPred, TSdilenyStav paPo, TObnoveni paObnovit);

    void undo() override;
    void redo() override;

private:
    TSdilenyStav Pred_;
    TSdilenyStav Po_;
    TObnoveni Obnovit_;
    bool Provedeno_ = true;
};
