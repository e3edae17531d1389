#pragma once
// Root of every object a model list can hold. The lists own what they store and free it through
// this base; the class names let callers tell kinds apart the way the line file and the windows do.
// Their memory comes from the block pools (BlokyPameti.h).
#include "model/BlokyPameti.h"

class TObjekt : public TPametZBloku {
public:
    virtual ~TObjekt() = default;
    virtual const char* NazevTridy() const { return "TObjekt"; }
    virtual const char* NazevRodice() const { return ""; }

protected:
    TObjekt() = default;
    TObjekt(const TObjekt&) = default;
    TObjekt& operator=(const TObjekt&) = default;
};
