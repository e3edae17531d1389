#pragma once
// Root of every object a model list can hold. The lists own what they store and free it through
// this base; the class names let callers tell kinds apart the way the line file and the windows do.
class TObjekt {
public:
    virtual ~TObjekt() = default;
    virtual const char* NazevTridy() const { return "TObjekt"; }
    virtual const char* NazevRodice() const { return ""; }

protected:
    TObjekt() = default;
    TObjekt(const TObjekt&) = default;
    TObjekt& operator=(const TObjekt&) = default;
};
