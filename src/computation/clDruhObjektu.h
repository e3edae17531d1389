#pragma once
// dynamic_cast for the model's objects, quick for the kinds the line is made of. A run asks every
// point and marker of its route what it is, several times each; the library's cast walks the
// class hierarchy and compares type names as strings. When the object is exactly one of the kinds
// listed (its type_info is that kind's, which proves it), the answer is known at compile time;
// for any other object the cast decides as always.
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"

#include <type_traits>
#include <typeinfo>

namespace druh {

template <class T, class Z, class B> const T* Prevest(const B* paObjekt) {
    if constexpr (std::is_base_of_v<T, Z>)
        return static_cast<const T*>(static_cast<const Z*>(paObjekt));
    else
        return nullptr;
}

template <class T, class... Zname, class B> const T* Jako(const B* paObjekt) {
    if (!paObjekt)
        return nullptr;
    const std::type_info* t = &typeid(*paObjekt);
    const T* r = nullptr;
    if (((t == &typeid(Zname) && (r = Prevest<T, Zname>(paObjekt), true)) || ...))
        return r;
    return dynamic_cast<const T*>(paObjekt);
}

} // namespace druh

// paDopravna as T, as dynamic_cast gives it.
template <class T> const T* JakoDopravna(const TDopravna* paDopravna) {
    return druh::Jako<T, TStanice, TOdbocka, THradlo, THlaska>(paDopravna);
}

// A speed board's or gradient post's marker as T, as dynamic_cast gives it.
template <class T> const T* JakoNavest(const TUrcujiciVlastnostiTrati* paNavest) {
    return druh::Jako<T, TRychlostnik, TSklonovnik>(paNavest);
}
