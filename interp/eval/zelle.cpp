#include "eval/zelle.h"

#include "eval/speicher.h"

namespace {
Vorrat<sizeof(Zelle)> zellenVorrat;
const std::string kLeererName;
}  // namespace

void* Zelle::operator new(std::size_t) { return zellenVorrat.holen(); }
void Zelle::operator delete(void* p) { zellenVorrat.zurueck(p); }

void freigeben(Zelle* z) { delete z; }

ZelleRef neueZelle(const std::string* name, WertRef wert, bool veraenderlich) {
    Zelle* z = new Zelle;
    z->name = name;
    z->wert = std::move(wert);
    z->veraenderlich = veraenderlich;
    return ZelleRef(z);
}

const std::string& leererName() { return kLeererName; }

void freigeben(Leihschein* l) {
    Zelle* z = l->zelle.get();
    if (l->veraenderlich) {
        if (z->veraenderlichAusgeliehen > 0) --z->veraenderlichAusgeliehen;
    } else {
        if (z->gemeinsamAusgeliehen > 0) --z->gemeinsamAusgeliehen;
    }
    delete l;
}

LeihscheinRef neuerLeihschein(ZelleRef zelle, bool veraenderlich) {
    Leihschein* l = new Leihschein;
    l->zelle = std::move(zelle);
    l->veraenderlich = veraenderlich;
    return LeihscheinRef(l);
}
