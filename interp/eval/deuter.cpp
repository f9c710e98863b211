/*
 * Evaluates a prepared program by walking its tree. vorbereiten first turns each function body
 * into Schritt nodes and resolves every variable name to a slot of the call frame; starten then
 * runs `main` on a thread with a large stack and flushes the output afterwards. Values live in
 * cells on stapel_, and each call's frame spans basis_ up to oben_. Break, continue and return
 * travel as sprung_, which callers check after each evaluation, mostly through SPRUNG_PRUEFEN.
 * Pure reads, pure arithmetic and some loops and calls are first tried on shortcut paths that give
 * up with null or -1, after which the general path runs afresh.
 */
#include "eval/deuter.h"

#include <pthread.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

#include "eval/formatieren.h"
#include "eval/letpruefung.h"
#include "eval/operatoren.h"
#include "eval/speicher.h"
#include "eval/zahlenregeln.h"
#include "front/fehler.h"

namespace {

// Learners' recursion stays far below this; an endless recursion ends with a
// diagnostic instead of a stack overflow. The evaluation runs on its own
// thread whose stack is large enough for this depth, also with sanitizers.
constexpr int32_t kMaxTiefe = 100000;
// The evaluation thread asks for a 1 GiB stack so that kMaxTiefe nested calls fit.
constexpr size_t kStapelBytes = size_t(1) << 30;
// Left unused below the limit that funktionAufrufen checks. The code that builds and throws the
// recursion diagnostic after the limit is hit still has this much stack to run on.
constexpr size_t kStapelReserve = size_t(1) << 20;

#ifdef OXLET_SCHRITTGRENZE
// The step limit comes from the build; without the macro, no step counting is compiled in.
constexpr uint64_t kMaxSchritte = OXLET_SCHRITTGRENZE;
#endif

// The diagnostic for calls nested past kMaxTiefe or past the stack limit; it is raised by
// rekursionsFehler.
const char* const kRekursion =
    "error: zu tiefe Rekursion -- die Funktion ruft sich zu oft ineinander auf. Fehlt ein Fall, in dem sie ohne "
    "neuen Aufruf zurueckkehrt?";
// Shared by the bad_alloc and length_error handlers in mainAusfuehren.
const char* const kSpeicher =
    "error: der Speicher ist voll -- das Programm legt mehr Daten an, als hier Platz haben";

// Every diagnostic in this file passes through here and carries the node's line and column.
[[noreturn]] void fehlerAn(const Schritt& k, std::string meldung) { fehler(k.zeile, k.spalte, std::move(meldung)); }

// Formats length and index into the panic text. For length 3 and index 5 it reads "die Laenge ist
// 3, der Index 5". The index is signed, so -1 shows as -1. snprintf cuts off anything beyond the
// 160-byte buffer.
[[noreturn]] void indexPanik(const Schritt& k, size_t laenge, int64_t index) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, "panicked: index out of bounds: die Laenge ist %llu, der Index %lld",
                  (unsigned long long)laenge, (long long)index);
    fehlerAn(k, puffer);
}

// Carries the evaluator, the stack size it may use, and any exception thrown on the evaluation
// thread back to the thread that started it.
struct Auftrag {
    Deuter* deuter;
    size_t stapelBytes;
    std::exception_ptr fehler;
};

// Thread entry. Any exception is caught and stored rather than allowed to leave the thread's start
// routine; starten rethrows it after the join.
void* auftragAusfuehren(void* p) {
    Auftrag* a = static_cast<Auftrag*>(p);
    try {
        a->deuter->mainAusfuehren(a->stapelBytes);
    } catch (...) {
        a->fehler = std::current_exception();
    }
    return nullptr;
}


}  // namespace

// Inside a method returning WertRef, returns the null WertRef at once while a jump is pending. The
// do/while(0) makes it a single statement. __builtin_expect marks jumps as rare.
#define SPRUNG_PRUEFEN()                                                         \
    do {                                                                         \
        if (__builtin_expect(sprung_ != Sprung::Keiner, 0)) return WertRef();    \
    } while (0)

Deuter::Deuter(Programm programm) : programm_(std::move(programm)) {}

Deuter::~Deuter() {
    // Release every value before the interned names they point to.
    stapel_.clear();
    // The pending return value may hold the last reference to some value, so it is released here
    // as well.
    rueckgabe_ = nullptr;
    literale_.clear();
}

// ---------------------------------------------------------------------------
// Preparation: names are resolved once to slots of the call frame. Every
// block, `for` iteration and call makes its declarations in the order the
// source shows them, so the visible declaration of a name is known before
// the run.

struct Deuter::Sicht {
    // The visible declarations in source order, as a pointer to the name text and a slot. The
    // pointers refer to strings in the program tree and are used only while vorbereiten runs.
    std::vector<std::pair<const std::string*, int32_t>> namen;
    // The next free slot of the function being compiled. It is never lowered when a block ends, so
    // sibling blocks and shadowing declarations each get a slot of their own.
    int32_t naechster = 0;
    // Searches from the newest declaration backward, so shadowing works. After `let x` (slot 0)
    // and a second `let x` (slot 1), "x" resolves to 1. An unknown name gives -1.
    int32_t suchen(const std::string& name) const {
        for (size_t i = namen.size(); i-- > 0;)
            if (*namen[i].first == name) return namen[i].second;
        return -1;
    }
    // Gives the new name the next slot and makes it visible to later searches.
    int32_t deklarieren(const std::string& name) {
        namen.emplace_back(&name, naechster);
        return naechster++;
    }
};

// Runs two passes: every function gets a plan before any body is compiled, so a call resolves even
// to a function defined further down.
void Deuter::vorbereiten() {
    // Every function gets its plan first, so that calls resolve to it
    // wherever they stand.
    for (auto& eintrag : programm_.funktionen) {
        Funktionsplan& plan = plaene_[eintrag.first];
        // The plan points into programm_.funktionen, which must not change after this.
        plan.quelle = &eintrag.second;
    }
    for (auto& eintrag : plaene_) {
        Funktionsplan& plan = eintrag.second;
        const Funktion& f = *plan.quelle;
        // A function without a body keeps a plan with no rumpf, and uebersetzen never marks calls
        // to it as Eigene.
        if (!f.rumpf) continue;
        Sicht sicht;
        // Parameters take slots 0 to n-1, matching funktionAufrufen, which binds argument i at
        // neueBasis + i.
        for (const Parameter& p : f.parameter) sicht.deklarieren(p.name);
        plan.rumpf = uebersetzen(*f.rumpf, sicht);
        // The frame size: the slots the body declared, and at least one for each parameter.
        plan.plaetze = std::max<int32_t>(plan.rumpf->platzEnde, int32_t(f.parameter.size()));
    }
    // The Rechenkern prepares its plans only after every body has been compiled.
    kern_.vorbereiten(plaene_);
}

// Compiles one node into a Schritt appended to schritte_ and returns a pointer to it. Names
// resolve against the declarations visible at this point in source order.
Schritt* Deuter::uebersetzen(const Knoten& knoten, Sicht& sicht) {
    schritte_.emplace_back(knoten);
    Schritt& k = schritte_.back();
    // Children are compiled in source order, except where a declaration
    // must become visible between them (Let, For) or a scope ends (Block).
    auto kinderUebersetzen = [&](size_t von) {
        // Compiles the children from index von onward, in source order.
        for (size_t i = von; i < knoten.kinder.size(); ++i) k.kinder.push_back(uebersetzen(*knoten.kinder[i], sicht));
    };
    auto kinderFertig = [&] {
        // The first three children are mirrored into kind[] for direct access; any later children,
        // such as match arms or further call arguments, are reached only through kinder.
        for (size_t i = 0; i < k.kinder.size() && i < 3; ++i) k.kind[i] = k.kinder[i];
    };
    switch (k.art) {
    case Knotenart::Name:
        // Resolved once, here. A name not found keeps slot -1, and evaluating it raises E0425. A
        // name read counts as pure (rein).
        k.platz = sicht.suchen(k.text);
        k.rein = true;
        return &k;
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert:
        // The literal's value is made once and kept in literale_. The node points at it, and every
        // evaluation of the node hands out that same value.
        literale_.push_back(k.art == Knotenart::Ganzzahl     ? ganzzahl(knoten.zahl)
                            : k.art == Knotenart::Kommazahl ? kommazahl(knoten.kommazahl)
                                                            : wahrheitswert(knoten.wahr));
        k.literal = literale_.back().get();
        k.rein = true;
        return &k;
    case Knotenart::Let: {
        // The initializer is compiled before the name is declared, so in `let x = x + 1;` the
        // right side reads the outer x.
        kinderUebersetzen(0);
        kinderFertig();
        // The written type annotation (zusatz) is classified once; letAusfuehren checks the value
        // against it on each run.
        k.annotation = annotationsklassen(k.zusatz);
        k.platz = sicht.deklarieren(k.text);
        return &k;
    }
    case Knotenart::Block: {
        if (k.wildcard) return &k;
        // Names declared inside the block are hidden again after it through the marker. Their
        // slots stay taken, so platz..platzEnde lists exactly this block's slots.
        size_t marke = sicht.namen.size();
        k.platz = sicht.naechster;
        kinderUebersetzen(0);
        kinderFertig();
        k.platzEnde = sicht.naechster;
        sicht.namen.resize(marke);
        // A block made only of `return` with a name or literal, and declaring nothing, is marked
        // nurRueckkehr. ifAuswerten can then start the jump without running the block.
        if (k.kinder.size() == 1 && k.platz == k.platzEnde) {
            const Schritt& r = *k.kind[0];
            if (r.art == Knotenart::Return && r.kinder.size() == 1) {
                const Knotenart a = r.kind[0]->art;
                k.nurRueckkehr = a == Knotenart::Name || a == Knotenart::Ganzzahl || a == Knotenart::Kommazahl ||
                                 a == Knotenart::Wahrheitswert;
            }
        }
        return &k;
    }
    case Knotenart::For: {
        // The iterated source is compiled before the loop variable is declared, so `for i in 0..i`
        // reads the outer i. The variable is visible only in the body.
        if (!knoten.kinder.empty()) k.kinder.push_back(uebersetzen(*knoten.kinder[0], sicht));
        size_t marke = sicht.namen.size();
        k.platz = sicht.deklarieren(k.text);
        kinderUebersetzen(1);
        kinderFertig();
        sicht.namen.resize(marke);
        return &k;
    }
    case Knotenart::Umwandlung: {
        const std::string& t = k.text;
        // Type names outside these lists leave umwandlungsziel at its default, and
        // zahlen::umwandeln decides what happens with it.
        if (t == "f64" || t == "f32")
            k.umwandlungsziel = Umwandlungsziel::Komma;
        else if (t == "i64" || t == "i32" || t == "usize" || t == "u64" || t == "u32")
            k.umwandlungsziel = Umwandlungsziel::Ganz;
        break;
    }
    // The field name is interned so that feldSuchen can compare names by pointer.
    case Knotenart::Feldzugriff: k.feldname = namen_.holen(k.text); break;
    case Knotenart::Methodenaufruf: k.methode = methodenCode(k.text); break;
    // The builtins are recognised by their exact text. Other names become Eigene only for
    // functions with a body; the rest keep the default kind, and aufruf reports E0425 for them.
    case Knotenart::Aufruf: {
        const std::string& t = k.text;
        if (t == "String::from" || t == "String::new")
            k.aufrufart = Aufrufart::StringNeu;
        else if (t == "Vec::new" || t == "Vec::with_capacity")
            k.aufrufart = Aufrufart::VecNeu;
        else if (t == "std::mem::swap" || t == "mem::swap" || t == "swap")
            k.aufrufart = Aufrufart::Tausch;
        else {
            auto it = plaene_.find(t);
            if (it != plaene_.end() && it->second.quelle->rumpf) {
                k.aufrufart = Aufrufart::Eigene;
                k.funktion = &it->second;
            }
        }
        break;
    }
    // The plan keeps the struct definition (null when none exists, reported as E0422 at run time),
    // the interned struct name, and the interned field names in literal order, taken from each
    // child's zusatz.
    case Knotenart::Strukturliteral: {
        literalplaene_.emplace_back();
        Literalplan& plan = literalplaene_.back();
        auto it = programm_.strukturen.find(k.text);
        if (it != programm_.strukturen.end()) plan.struktur = &it->second;
        plan.name = namen_.holen(k.text);
        for (auto& kind : knoten.kinder) plan.felder.push_back(namen_.holen(kind->zusatz));
        k.strukturplan = &plan;
        break;
    }
    default: break;
    }
    // The common case: kinds whose case ends with break get their children compiled here.
    kinderUebersetzen(0);
    kinderFertig();
    // An index read is pure when both the base and the index are pure.
    if (k.art == Knotenart::Index) k.rein = k.kind[0]->rein && k.kind[1]->rein;
    // Arithmetic whose operands are pure reads or pure arithmetic themselves. It relies on Plus
    // through Rest forming one range of the Operator enum.
    if (k.art == Knotenart::Zweistellig && k.op >= Operator::Plus && k.op <= Operator::Rest && k.kinder.size() == 2)
        k.rechenrein = (k.kind[0]->rein || k.kind[0]->rechenrein) && (k.kind[1]->rein || k.kind[1]->rechenrein);
    if (k.art == Knotenart::Feldzugriff) {
        k.rein = k.kind[0]->rein;
        const Schritt& element = *k.kind[0];
        if (element.art == Knotenart::Index && element.kinder.size() == 2) {
            const Schritt& v = *element.kind[0];
            const Schritt& i = *element.kind[1];
            // Marks the `v[i].feld` shape with v a resolved variable and i a resolved variable or
            // an integer literal; elementFeldLesen and schnellPlatz take that shape directly.
            k.elementFeld = v.art == Knotenart::Name && v.platz >= 0 &&
                            ((i.art == Knotenart::Name && i.platz >= 0) || i.art == Knotenart::Ganzzahl);
        }
    }
    return &k;
}

// ---------------------------------------------------------------------------
// Running `main`

void Deuter::starten() {
    // Checked before anything is compiled, at position 1:1.
    if (programm_.funktionen.find("main") == programm_.funktionen.end())
        fehler(1, 1, "error[E0601]: `main` fehlt -- jedes Programm faengt dort an");
    vorbereiten();

    Auftrag auftrag{this, kStapelBytes, nullptr};
    pthread_attr_t attr;
    pthread_t faden;
    bool gestartet = false;
    // If the attributes or the thread cannot be set up, gestartet stays false and the run takes
    // place on the calling thread.
    if (pthread_attr_init(&attr) == 0) {
        if (pthread_attr_setstacksize(&attr, kStapelBytes) == 0 &&
            pthread_create(&faden, &attr, auftragAusfuehren, &auftrag) == 0)
            gestartet = true;
        pthread_attr_destroy(&attr);
    }
    if (gestartet) {
        // The evaluator runs only on the new thread; this thread just waits for it.
        pthread_join(faden, nullptr);
    } else {
        // No big stack to be had: run here with what the process stack offers.
        auftrag.stapelBytes = size_t(6) << 20;
        auftragAusfuehren(&auftrag);
    }
    // Output written before a diagnostic reaches the reader first: the buffer is handed over
    // before the stored exception is rethrown.
    ausgabeAbgeben();
    if (auftrag.fehler) std::rethrow_exception(auftrag.fehler);
}

// Fixes the stack limit, then runs main's body and turns resource exhaustion into diagnostics.
void Deuter::mainAusfuehren(size_t stapelBytes) {
    const char* hier = static_cast<const char*>(__builtin_frame_address(0));
    size_t nutzbar = stapelBytes - kStapelReserve;
#ifdef OXLET_OHNE_VORRAT
    // AddressSanitizer cleans up after an exception only on stacks of up to
    // 64 MiB; beyond that it reports false errors.
    nutzbar = std::min(nutzbar, size_t(56) << 20);
#endif
    // The limit lies nutzbar bytes below this frame. funktionAufrufen refuses a call whose frame
    // address is below it. With the 1 GiB thread stack that is 1 GiB minus 1 MiB.
    stapelGrenze_ = hier - nutzbar;
    const Funktionsplan& haupt = plaene_.find("main")->second;
    try {
        // A bodyless `main` does nothing.
        if (!haupt.rumpf) return;
        basis_ = 0;
        // main's frame begins at slot 0 and spans its declared slots.
        oben_ = size_t(std::max<int32_t>(haupt.rumpf->platzEnde, 0));
        // 64 spare slots; funktionAufrufen grows the vector when a frame does not fit.
        stapel_.resize(oben_ + 64);
        blockAusfuehren(*haupt.rumpf);
    } catch (const std::bad_alloc&) {
        if (anweisung_) fehlerAn(*anweisung_, kSpeicher);
        fehler(1, 1, kSpeicher);
    } catch (const ZuTiefVerschachtelt&) {
        const char* meldung =
            "error: der Wert ist zu tief verschachtelt -- mehr als 10000 Ebenen lassen sich nicht kopieren oder "
            "ausgeben";
        if (anweisung_) fehlerAn(*anweisung_, meldung);
        fehler(1, 1, meldung);
    } catch (const std::length_error&) {
        if (anweisung_) fehlerAn(*anweisung_, kSpeicher);
        fehler(1, 1, kSpeicher);
    }
    // A break or continue that reached main's top level is thrown as Abbruch or Naechster. A
    // pending return is cleared and ends the run normally.
    Sprung s = sprung_;
    sprung_ = Sprung::Keiner;
    if (s == Sprung::Abbruch) throw Abbruch{};
    if (s == Sprung::Naechster) throw Naechster{};
    // A `return` in `main` ends the run normally.
}

namespace {

std::string operatorText(const Schritt& k, bool zusammengesetzt) {
    // For a compound assignment, only the operator's first character is shown: "+=" becomes "+".
    return zusammengesetzt ? k.text.substr(0, 1) : k.text;
}

[[noreturn]] __attribute__((noinline, cold)) void operatorFehler(const Schritt& k, bool zusammengesetzt,
                                                                const Wert* l) {
    // E0369: the operator does not apply to the left operand's kind.
    fehlerAn(k, "error[E0369]: `" + operatorText(k, zusammengesetzt) + "` geht nicht auf `" + typname(l) + "`");
}

[[noreturn]] __attribute__((noinline, cold)) void mischFehler(const Schritt& k) {
    // E0308 for mixing i64 and f64; no value is converted implicitly.
    fehlerAn(k,
             "error[E0308]: `i64` und `f64` lassen sich nicht miteinander verrechnen. Rust wandelt nie von selbst "
             "um -- schreibe `as f64` an die Ganzzahl oder gleich `2.0` statt `2`");
}

// A number with something that is no number: Rust rejects it, and so do we
// rather than compute with a zero.
[[noreturn]] __attribute__((noinline, cold)) void artFehler(const Schritt& k, bool zusammengesetzt, Operator op,
                                                           const Wert* l, const Wert* r) {
    // Comparison operators (Gleich through GroesserGleich) get E0308 for operands of different
    // kinds; all other operators get E0277.
    const std::string text = operatorText(k, zusammengesetzt);
    if (op >= Operator::Gleich && op <= Operator::GroesserGleich)
        fehlerAn(k, "error[E0308]: `" + text + "` vergleicht nur Werte derselben Art, hier `" + typname(l) +
                        "` und `" + typname(r) + "`");
    fehlerAn(k, "error[E0277]: `" + text + "` geht nicht zwischen `" + typname(l) + "` und `" + typname(r) + "`");
}

// Division and remainder by zero: Rust panics.
[[noreturn]] __attribute__((noinline, cold)) void divisionDurchNull(const Schritt& k) {
    // Reached when zahlen::ganz reports failure inside verknuepfen.
    fehlerAn(k, "panicked: attempt to divide by zero -- in Rust ist die Division durch null kein "
                "Zufallswert, sondern ein Abbruch");
}

[[noreturn]] __attribute__((noinline, cold)) void unbekannterOperator(const Schritt& k, bool zusammengesetzt) {
    // An operator that is neither a comparison nor arithmetic on numbers.
    fehlerAn(k, "error: unbekannter Operator `" + operatorText(k, zusammengesetzt) + "`");
}

}  // namespace

// Two integers or two floats, the common case, without the general path.
__attribute__((always_inline)) inline WertRef Deuter::rechnen(Operator op, const Wert* l, const Wert* r, Schritt& k,
                                                             bool zusammengesetzt) {
    // Two integers: a comparison gives a bool. Arithmetic succeeds only when zahlen::ganz does;
    // otherwise control falls through to verknuepfen, which computes again and reports the
    // failure.
    if (l->art == Wertart::Ganzzahl && r->art == Wertart::Ganzzahl) {
        const int64_t a = l->zahl_, b = r->zahl_;
        int64_t e;
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, a, b));
        if (zahlen::ganz(op, a, b, e)) return ganzzahl(e);
    } else if (l->art == Wertart::Kommazahl && r->art == Wertart::Kommazahl) {
        const double a = l->kommazahl_, b = r->kommazahl_;
        // Float arithmetic always yields a value here. Float comparisons follow
        // zahlen::vergleichen.
        if (zahlen::istRechnung(op)) return kommazahl(zahlen::komma(op, a, b));
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, a, b));
    }
    return verknuepfen(op, l, r, k, zusammengesetzt);
}

namespace {

// Index of a field in a struct value, or -1. Each `.feld` node remembers
// where it found its field last time; struct values of one kind mostly
// share the field order.
__attribute__((always_inline)) inline int32_t feldSuchen(const std::vector<Feldwert>& felder, Schritt& k) {
    // Field names are interned, so this compares pointers, not strings.
    const std::string* feld = k.feldname;
    const size_t zuletzt = size_t(k.feldHinweis);
    // With fields x and y, a first `.y` lookup scans and stores 1 on the node; the next lookup
    // checks position 1 first and needs no scan.
    if (zuletzt < felder.size() && felder[zuletzt].name == feld) return int32_t(zuletzt);
    for (size_t j = 0; j < felder.size(); ++j)
        if (felder[j].name == feld) {
            k.feldHinweis = int32_t(j);
            return int32_t(j);
        }
    return -1;
}

}  // namespace

// The value of a pure read (a name, a literal, `[..]` and `.feld` on such)
// without taking references; null when the node needs the full evaluation,
// which also raises any diagnostic. The pointer is valid only until the next
// evaluation that may change something.
__attribute__((always_inline)) inline const Wert* Deuter::schnell(Schritt& k) {
    // Only names, literals and pure element or field reads are tried. Every other kind gives null,
    // and the caller evaluates normally.
    switch (k.art) {
    case Knotenart::Name: {
        if (k.platz < 0) return nullptr;
        const Zelle* z = stapel_[basis_ + size_t(k.platz)].get();
        // An empty slot or a moved variable gives null, so the full read raises E0425 or E0382 at
        // this node.
        if (!z || z->verschoben) return nullptr;
        return z->wert.get();
    }
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert: return k.literal;
    case Knotenart::Index: return schnellZugriff(k);
    case Knotenart::Feldzugriff: return k.elementFeld ? elementFeldLesen(k) : schnellZugriff(k);
    default: return nullptr;
    }
}

namespace {

// The value a reference met in a pure read stands for, or w itself; null
// where the general path must decide (a place cell behind `&mut v[i]`, or
// no target).
__attribute__((always_inline)) inline const Wert* gelesen(const Wert* w) {
    // A reference to a whole value (stelle < 0) is read through. A reference to a place inside a
    // container, or one without a target, gives null.
    if (w->art != Wertart::Verweis) return w;
    const Zelle* z = w->ziel();
    return !z || z->stelle >= 0 ? nullptr : z->wert.get();
}

}  // namespace

// The index of a `v[i].feld` shape: a variable's value or the literal.
__attribute__((always_inline)) inline const Wert* Deuter::elementIndex(const Schritt& index) {
    // An integer literal index uses its stored value; a variable index reads its cell, and gives
    // null if that is empty or moved.
    if (index.art != Knotenart::Name) return index.literal;
    const Zelle* z = stapel_[basis_ + size_t(index.platz)].get();
    return !z || z->verschoben ? nullptr : z->wert.get();
}

// `v[i].feld`, the common read in a Vec of structs, taken straight along
// its known shape; null wherever the general path must decide.
const Wert* Deuter::elementFeldLesen(Schritt& k) {
    const Schritt& element = *k.kind[0];
    // elementFeld guarantees the base is a resolved name, so its slot can be indexed without
    // checks.
    const Zelle* z = stapel_[basis_ + size_t(element.kind[0]->platz)].get();
    if (!z || z->verschoben) return nullptr;
    const Wert* b = gelesen(z->wert.get());
    if (!b || b->art != Wertart::Vec) return nullptr;
    const Wert* i = elementIndex(*element.kind[1]);
    const auto& elemente = b->inhalt->elemente;
    // The unsigned cast sends a negative index beyond every size: -1 becomes 2^64-1 and is
    // rejected.
    if (!i || i->art != Wertart::Ganzzahl || uint64_t(i->zahl_) >= elemente.size()) return nullptr;
    const Wert* e = elemente[size_t(i->zahl_)].get();
    if (e->art != Wertart::Strukturwert) return nullptr;
    const int32_t j = feldSuchen(e->inhalt->feldwerte, k);
    return j < 0 ? nullptr : e->inhalt->feldwerte[size_t(j)].wert.get();
}

// `v[i]` with `v` a name (or `&Vec`) and `i` a name or literal, the common
// case, read without a further call.
__attribute__((always_inline)) inline const Wert* Deuter::schnellElement(Schritt& k) {
    Schritt& vorn = *k.kind[0];
    // A base that is not a name takes the general shortcut, which checks purity.
    if (vorn.art != Knotenart::Name) return schnellZugriff(k);
    return schnellesElementVon(schnell(vorn), *k.kind[1]);
}

// The element of the Vec `b` (or of the Vec a reference in `b` points to) at
// the index node's value; null wherever the general path must decide.
__attribute__((always_inline)) inline const Wert* Deuter::schnellesElementVon(const Wert* b, Schritt& index) {
    // The base may be a reference to a whole Vec; gelesen follows it.
    if (!b || !(b = gelesen(b)) || b->art != Wertart::Vec) return nullptr;
    const Wert* i = schnell(index);
    if (!i || i->art != Wertart::Ganzzahl) return nullptr;
    const auto& elemente = b->inhalt->elemente;
    if (i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size()) return nullptr;
    return elemente[size_t(i->zahl_)].get();
}

const Wert* Deuter::schnellZugriff(Schritt& k) {
    switch (k.art) {
    case Knotenart::Index:
        // Only pure nodes are read here, because reading the parts must not evaluate anything with
        // effects.
        if (!k.rein) return nullptr;
        return schnellesElementVon(schnell(*k.kind[0]), *k.kind[1]);
    case Knotenart::Feldzugriff: {
        if (!k.rein) return nullptr;
        Schritt& vorn = *k.kind[0];
        // A field of an element (`v[i].x`) reads the element through schnellElement first.
        const Wert* o = vorn.art == Knotenart::Index ? schnellElement(vorn) : schnell(vorn);
        if (!o || !(o = gelesen(o)) || o->art != Wertart::Strukturwert) return nullptr;
        const int32_t j = feldSuchen(o->inhalt->feldwerte, k);
        return j < 0 ? nullptr : o->inhalt->feldwerte[size_t(j)].wert.get();
    }
    default: return nullptr;
    }
}

namespace {

// A `&mut` reference met on the way along a place: its target's value, whose
// cell then owns the place; false when the full resolution must decide.
__attribute__((always_inline)) inline bool folgeMutVerweis(Wert*& w, Zelle*& besitzer, bool& verwiesen) {
    // A non-reference passes through unchanged. A shared `&`, a reference to a place inside a
    // container, or one without a target makes the caller give up.
    if (w->art != Wertart::Verweis) return true;
    Zelle* ziel = w->ziel();
    if (!ziel || !w->veraenderlich || ziel->stelle >= 0) return false;
    // The write then lands behind the reference, and its target cell becomes the owner whose
    // mutability no longer decides.
    besitzer = ziel;
    verwiesen = true;
    w = ziel->wert.get();
    return true;
}

}  // namespace

// The slot a pure place (`v[i]`, `p.x`, `t[i].x` with names and literals as
// indices) stands for, with the cell that owns it; null when the place needs
// the full resolution, which also raises every diagnostic.
WertRef* Deuter::schnellPlatz(Schritt& k, Zelle*& wurzel, bool& durchVerweis) {
    // `t[i].x`, the common shape, taken without walking a chain.
    if (k.elementFeld) {
        // The same steps as the chain walk below, unrolled for the `v[i].feld` shape.
        Schritt& element = *k.kind[0];
        Zelle* z = zelleVon(*element.kind[0]);
        if (!z) return nullptr;
        Zelle* besitzer = z;
        bool verwiesen = false;
        Wert* w = z->wert.get();
        if (!folgeMutVerweis(w, besitzer, verwiesen)) return nullptr;
        if (w->art != Wertart::Vec) return nullptr;
        const Wert* i = elementIndex(*element.kind[1]);
        auto& elemente = w->inhalt->elemente;
        if (!i || i->art != Wertart::Ganzzahl || i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size())
            return nullptr;
        Wert* e = elemente[size_t(i->zahl_)].get();
        if (!folgeMutVerweis(e, besitzer, verwiesen)) return nullptr;
        if (e->art != Wertart::Strukturwert) return nullptr;
        const int32_t j = feldSuchen(e->inhalt->feldwerte, k);
        if (j < 0) return nullptr;
        // Both outputs are set only on success, so the caller sees them unchanged when null is
        // returned.
        wurzel = besitzer;
        durchVerweis = verwiesen;
        return &e->inhalt->feldwerte[size_t(j)].wert;
    }
    // Walked from the variable outward without recursion; longer chains take
    // the full path.
    constexpr int kKette = 8;
    // At most eight steps: `a.b[i].c` has three. A longer chain takes ortAufloesen.
    Schritt* kette[kKette];
    int n = 0;
    Schritt* p = &k;
    // Collected from the outer node inward to the variable, then walked back outward from the
    // variable's cell.
    while (p->art == Knotenart::Index || p->art == Knotenart::Feldzugriff) {
        if (n == kKette) return nullptr;
        kette[n++] = p;
        p = p->kinder[0];
    }
    if (p->art != Knotenart::Name) return nullptr;
    Zelle* z = zelleVon(*p);
    if (!z) return nullptr;
    Zelle* besitzer = z;
    bool verwiesen = false;
    WertRef* platz = &z->wert;
    while (n > 0) {
        Schritt& schritt = *kette[--n];
        Wert* w = platz->get();
        if (!folgeMutVerweis(w, besitzer, verwiesen)) return nullptr;
        if (schritt.art == Knotenart::Index) {
            if (w->art != Wertart::Vec) return nullptr;
            // The index must itself be readable without evaluation.
            const Wert* i = schnell(*schritt.kind[1]);
            auto& elemente = w->inhalt->elemente;
            if (!i || i->art != Wertart::Ganzzahl || i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size())
                return nullptr;
            platz = &elemente[size_t(i->zahl_)];
        } else {
            if (w->art != Wertart::Strukturwert) return nullptr;
            const int32_t j = feldSuchen(w->inhalt->feldwerte, schritt);
            if (j < 0) return nullptr;
            platz = &w->inhalt->feldwerte[size_t(j)].wert;
        }
    }
    wurzel = besitzer;
    durchVerweis = verwiesen;
    return platz;
}

// Pure arithmetic on numbers, computed without making values; false when
// the node needs the full path (other kinds, mixing, a divisor the full path
// must judge), which then starts afresh: nothing here has side effects.
__attribute__((always_inline)) inline bool Deuter::blattZahl(Schritt& k, Zahl& z) {
    // Only a leaf that schnell can read, and that alsZahl accepts as a number.
    const Wert* w = schnell(k);
    return w && alsZahl(w, z);
}

// Pure arithmetic on two leaves, the common `n - 1` or `t[i].v * dt`,
// computed straight from the values: 1 done, 0 the full path must decide,
// -1 not two leaves.
__attribute__((always_inline)) inline int Deuter::zweiBlaetter(Schritt& k, Zahl& z) {
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    // Nested arithmetic on either side is left to schnellRechnen.
    if (links.rechenrein || rechts.rechenrein) return -1;
    const Wert* l = schnell(links);
    if (!l) return 0;
    const Wert* r = schnell(rechts);
    if (!r) return 0;
    if (l->art == Wertart::Ganzzahl && r->art == Wertart::Ganzzahl) {
        z.ganz = true;
        // When zahlen::ganz refuses, the answer is 0, and the full path decides and reports.
        return zahlen::ganz(k.op, l->zahl_, r->zahl_, z.g) ? 1 : 0;
    }
    if (l->art == Wertart::Kommazahl && r->art == Wertart::Kommazahl) {
        z.ganz = false;
        z.k = zahlen::komma(k.op, l->kommazahl_, r->kommazahl_);
        return 1;
    }
    return 0;
}

bool Deuter::schnellRechnen(Schritt& k, Zahl& z) {
    if (!k.rechenrein) return blattZahl(k, z);
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    // Two leaves: an answer of 0 or -1 from zweiBlaetter means failure here.
    if (!links.rechenrein && !rechts.rechenrein) return zweiBlaetter(k, z) > 0;
    Zahl a, b;
    if (!(links.rechenrein ? schnellRechnen(links, a) : blattZahl(links, a))) return false;
    // An integer and a float operand make this give up; verknuepfen then raises the mixing error.
    if (!(rechts.rechenrein ? schnellRechnen(rechts, b) : blattZahl(rechts, b)) || a.ganz != b.ganz) return false;
    z.ganz = a.ganz;
    if (a.ganz) return zahlen::ganz(k.op, a.g, b.g, z.g);
    z.k = zahlen::komma(k.op, a.k, b.k);
    return true;
}

// A compound assignment to a number that only this variable holds changes
// the number in place: no one can tell it from a new one.
__attribute__((always_inline)) inline bool Deuter::imPlatzRechnen(Operator op, Wert* alt, const Wert* r) {
    // The value must have exactly one holder. Values handed out from literale_ have at least two,
    // so after `let mut x = 5;` the first `x += 1` builds a new number, and later ones change that
    // number in place.
    if (alt->refs != 1) return false;
    if (alt->art == Wertart::Ganzzahl && r->art == Wertart::Ganzzahl)
        return zahlen::ganz(op, alt->zahl_, r->zahl_, alt->zahl_);
    if (alt->art == Wertart::Kommazahl && r->art == Wertart::Kommazahl) {
        alt->kommazahl_ = zahlen::komma(op, alt->kommazahl_, r->kommazahl_);
        return true;
    }
    return false;
}

// A comparison of two numbers read without side effects is decided without
// making a bool value: 1 or 0; -1 means the condition needs the full path.
__attribute__((always_inline)) inline int Deuter::schnelleBedingung(Schritt& k) {
    if (k.art != Knotenart::Zweistellig) return -1;
    // `&&` and `||` are combined from their sides' shortcut results.
    if (k.op == Operator::Und || k.op == Operator::Oder) return schnelleLogik(k);
    if (k.op < Operator::Gleich || k.op > Operator::GroesserGleich) return -1;
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    if (links.rechenrein || rechts.rechenrein) {
        // Both sides must be pure reads or pure arithmetic, otherwise -1.
        if (!(links.rein || links.rechenrein) || !(rechts.rein || rechts.rechenrein)) return -1;
        Zahl x, y;
        if (!schnellRechnen(links, x) || !schnellRechnen(rechts, y) || x.ganz != y.ganz) return -1;
        if (x.ganz) return zahlen::vergleichen(k.op, x.g, y.g);
        return zahlen::vergleichen(k.op, x.k, y.k);
    }
    // The right side must be pure; the left side is read only through schnell, which handles pure
    // kinds alone.
    if (!rechts.rein) return -1;
    const Wert* l = schnell(links);
    if (!l) return -1;
    const Wert* r = schnell(rechts);
    if (!r) return -1;
    if (l->art == Wertart::Ganzzahl && r->art == Wertart::Ganzzahl)
        return zahlen::vergleichen(k.op, l->zahl_, r->zahl_);
    if (l->art == Wertart::Kommazahl && r->art == Wertart::Kommazahl)
        return zahlen::vergleichen(k.op, l->kommazahl_, r->kommazahl_);
    return -1;
}

// `&&` and `||` of pure comparisons. Both sides are free of side effects,
// so giving up halfway leaves nothing done.
int Deuter::schnelleLogik(Schritt& k) {
    const int links = schnelleBedingung(*k.kind[0]);
    if (links < 0) return -1;
    // Short circuit: `&&` with a false left side gives 0, and `||` with a true left side gives 1,
    // without looking at the right side.
    if (k.op == Operator::Und ? !links : links) return links;
    return schnelleBedingung(*k.kind[1]);
}

// ---------------------------------------------------------------------------
// Statements and blocks

WertRef Deuter::blockAusfuehren(Schritt& block) {
    // An empty block gives unit.
    WertRef ergebnis = einheit();
    for (auto& kind : block.kinder) {
        anweisung_ = kind;
#ifdef OXLET_SCHRITTGRENZE
        if (++schritte_ > kMaxSchritte) fehlerAn(*kind, "error: zu viele Schritte");
#endif
        // The previous statement's result lives until this one has finished.
        WertRef neu = ausfuehren(*kind);
        // A jump leaves no result; the caller looks at sprung_.
        if (sprung_ != Sprung::Keiner) {
            ergebnis = nullptr;
            break;
        }
        ergebnis = std::move(neu);
    }
    // Only this block's own slots are emptied. A cell still held by a reference lives on through
    // that reference.
    for (int32_t i = block.platz; i < block.platzEnde; ++i) stapel_[basis_ + size_t(i)] = nullptr;
    return ergebnis;
}

__attribute__((always_inline)) inline WertRef Deuter::ausfuehren(Schritt& k) {
    switch (k.art) {
    case Knotenart::Let: return letAusfuehren(k);
    case Knotenart::Zuweisung: return zuweisen(k);
    case Knotenart::Ausdrucksanweisung: {
        Schritt& ausdruck = *k.kind[0];
        WertRef w = ausdruck.art == Knotenart::If ? ifAuswerten(ausdruck, false) : auswerten(ausdruck, false);
        // With the node's wahr flag set, the expression's value is handed on unchanged, jump or
        // not.
        if (k.wahr) return w;
        SPRUNG_PRUEFEN();
        // A value that already is the preset unit is handed on as it is instead of calling
        // einheit() again.
        if (w.get() == vorgefertigt::einheit) return w;  // the common `if` without `else`
        return einheit();
    }
    case Knotenart::While:
    case Knotenart::Loop:
    case Knotenart::For:
        // A loop marked for the Rechenkern is tried there, unless a general run that blocks the
        // kernel is in progress.
        if (k.kernSchleife && kernGesperrt_ == 0) return schleifeMitKern(k);
        return schleifeAusfuehren(k);
    case Knotenart::Break: sprung_ = Sprung::Abbruch; return WertRef();
    case Knotenart::Continue: sprung_ = Sprung::Naechster; return WertRef();
    case Knotenart::Return: return zurueckkehren(k);
    default: return auswerten(k, false);
    }
}

// A loop the fast path may run; when it gives up, the general evaluator
// runs the loop from its start (nothing has happened yet).
__attribute__((noinline)) WertRef Deuter::schleifeMitKern(Schritt& k) {
    WertRef ergebnis;
    // While this loop runs the general way, kernGesperrt_ keeps the loops and calls inside it from
    // trying the kernel too.
    if (kernSchleifeVersuchen(k, ergebnis)) return ergebnis;
    ++kernGesperrt_;
    ergebnis = schleifeAusfuehren(k);
    --kernGesperrt_;
    return ergebnis;
}

// Hands the kernel the evaluator's depth, its stack limit and, if compiled in, the step counter,
// so limits are enforced the same way on both paths.
KernGrenzen Deuter::kernGrenzen() {
    KernGrenzen g;
    g.tiefe = tiefe_;
    g.maxTiefe = kMaxTiefe;
    g.stapelGrenze = stapelGrenze_;
#ifdef OXLET_SCHRITTGRENZE
    g.schritte = &schritte_;
    g.maxSchritte = kMaxSchritte;
#endif
    return g;
}

WertRef Deuter::schleifeAusfuehren(Schritt& k) {
    if (k.art == Knotenart::While) return whileAusfuehren(k);
    if (k.art == Knotenart::Loop) return loopAusfuehren(k);
    return forAusfuehren(k);
}

namespace {

// Only integers, floats, bools and unit can be converted to a Skalar; every other kind gives
// false.
bool alsSkalar(const Wert* w, Skalar& s) {
    s = Skalar{};
    switch (w->art) {
    case Wertart::Ganzzahl: s.sorte = Skalar::Sorte::Ganz; s.g = w->zahl_; return true;
    case Wertart::Kommazahl: s.sorte = Skalar::Sorte::Komma; s.k = w->kommazahl_; return true;
    case Wertart::Wahrheitswert: s.sorte = Skalar::Sorte::Bool; s.wahr = w->wahr; return true;
    case Wertart::Einheit: s.sorte = Skalar::Sorte::Einheit; return true;
    default: return false;
    }
}

// The inverse of alsSkalar; any other sorte becomes unit.
WertRef alsWert(const Skalar& s) {
    switch (s.sorte) {
    case Skalar::Sorte::Ganz: return ganzzahl(s.g);
    case Skalar::Sorte::Komma: return kommazahl(s.k);
    case Skalar::Sorte::Bool: return wahrheitswert(s.wahr);
    default: return einheit();
    }
}

}  // namespace

// A loop that only computes with the numbers and bools of its call runs on
// the fast path, on an unboxed copy of the call's slots; the assigned ones
// are written back afterwards. False when the fast path could not or did
// not finish it: then nothing has changed.
bool Deuter::kernSchleifeVersuchen(Schritt& k, WertRef& ergebnis) {
    // Frames larger than the kernel can hold are not attempted.
    const size_t plaetze = oben_ - basis_;
    if (plaetze > size_t(Rechenkern::kMaxPlaetze)) return false;
    Skalar rahmen[Rechenkern::kMaxPlaetze];
    for (size_t i = 0; i < size_t(Rechenkern::kMaxPlaetze); ++i) {
        rahmen[i] = Skalar{};
        if (i >= plaetze) continue;
        const Zelle* z = stapel_[basis_ + i].get();
        if (!z) continue;
        // A borrowed variable must not change while the borrow lasts.
        if (z->ausgeliehen()) return false;
        // Slots that are moved, empty or hold no scalar keep the default Skalar.
        if (z->verschoben || !z->wert || !alsSkalar(z->wert.get(), rahmen[i])) continue;
        rahmen[i].veraenderlich = z->veraenderlich;
    }
    Skalar rueckgabe;
    const Rechenkern::Ausgang ausgang =
        kern_.schleife(k, rahmen, rueckgabe, kernGrenzen());
    if (ausgang == Rechenkern::Ausgang::Aufgegeben) return false;
    // Only the slots the loop assigns are written back, as fresh values. The moved mark is cleared
    // because the variable has a value again.
    for (int32_t platz : Rechenkern::geschrieben(k)) {
        if (size_t(platz) >= plaetze) continue;
        // The loop's own variables have gone with it.
        if (Zelle* z = stapel_[basis_ + size_t(platz)].get()) {
            z->wert = alsWert(rahmen[platz]);
            z->verschoben = false;
        }
    }
    // A `return` inside the loop is handed on as a pending jump with its value, for
    // rahmenAusfuehren to take up.
    if (ausgang == Rechenkern::Ausgang::Rueckkehr) {
        rueckgabe_ = alsWert(rueckgabe);
        sprung_ = Sprung::Rueckkehr;
        ergebnis = WertRef();
        return true;
    }
    ergebnis = einheit();
    return true;
}

WertRef Deuter::letAusfuehren(Schritt& k) {
    // The initializer is read as a move, so a String assigned here leaves its source variable
    // moved.
    WertRef w = auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    // `let x: f64 = 0;` gives GanzStattKomma, and an integer annotation with a float value gives
    // KommaStattGanz.
    switch (letPruefen(k.annotation, w->art == Wertart::Ganzzahl, w->art == Wertart::Kommazahl)) {
    case LetBefund::Passt: break;
    case LetBefund::GanzStattKomma:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz +
                        "`, der Wert ist aber eine Ganzzahl. In Rust ist `0` nicht `0.0` -- schreibe den "
                        "Punkt hin");
    case LetBefund::KommaStattGanz:
        fehlerAn(k, "error[E0308]: hier steht `" + k.zusatz + "`, der Wert ist aber eine Kommazahl");
    }
    // Each run makes a new cell. A reference into the old cell keeps that cell. The name pointer
    // lets E0384 and E0506 name the variable.
    stapel_[basis_ + size_t(k.platz)] = neueZelle(&k.text, std::move(w), k.mut);
    return einheit();
}

// Tries three ways in turn: changing a number in place, writing a variable's cell, and writing a
// pure place. Everything else goes through ortAufloesen, which also raises the diagnostics.
WertRef Deuter::zuweisen(Schritt& k) {
    Schritt& ziel = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    WertRef w;
    if (k.op != Operator::Keiner && rechts.rechenrein) {
        // `x += a * b` on a number only its place holds: the right side is
        // computed without a value and the number changed in place.
        Zahl z;
        const int blaetter = zweiBlaetter(rechts, z);
        // A value above 0 means two leaves were computed; below 0 means nested arithmetic, tried
        // through schnellRechnen.
        if (blaetter > 0 || (blaetter < 0 && schnellRechnen(rechts, z))) {
            Wert r;
            r.art = z.ganz ? Wertart::Ganzzahl : Wertart::Kommazahl;
            if (z.ganz)
                r.zahl_ = z.g;
            else
                r.kommazahl_ = z.k;
            if (ziel.rein) {
                Zelle* wurzel = nullptr;
                bool durchVerweis = false;
                if (WertRef* platz = schnellPlatz(ziel, wurzel, durchVerweis)) {
                    // A write that goes through a `&mut` skips the owner's let-mut and borrow
                    // checks.
                    if (!durchVerweis && wurzel->schreibenPruefen())
                        schreibPruefung(k, wurzel);
                    if (imPlatzRechnen(k.op, platz->get(), &r)) {
                        wurzel->verschoben = false;
                        return einheit();
                    }
                }
            }
            // If the in-place change failed, the computed number is kept, so the right side is not
            // evaluated a second time below.
            w = z.ganz ? ganzzahl(z.g) : kommazahl(z.k);
        }
    }
    if (!w) {
        w = auswerten(rechts, true);
        SPRUNG_PRUEFEN();
    }
    if (ziel.art == Knotenart::Name) {
        if (Zelle* z = zelleVon(ziel)) {
            if (z->schreibenPruefen())
                schreibPruefung(k, z);
            if (k.op != Operator::Keiner) {
                // The in-place change is tried first; otherwise rechnen builds a new value, which
                // also raises errors of kind and division.
                if (imPlatzRechnen(k.op, z->wert.get(), w.get())) return einheit();
                w = rechnen(k.op, z->wert.get(), w.get(), k, true);
            }
            z->wert = std::move(w);
            // Assigning revives a moved variable: after `let t = s; s = String::new();` s can be
            // read again.
            z->verschoben = false;
            return einheit();
        }
    }
    if (ziel.rein) {
        Zelle* wurzel = nullptr;
        bool durchVerweis = false;
        // The pure place path; a null result falls through to ortAufloesen.
        if (WertRef* platz = schnellPlatz(ziel, wurzel, durchVerweis)) {
            if (!durchVerweis &&
                wurzel->schreibenPruefen())
                schreibPruefung(k, wurzel);
            if (k.op != Operator::Keiner) {
                if (!imPlatzRechnen(k.op, platz->get(), w.get()))
                    *platz = rechnen(k.op, platz->get(), w.get(), k, true);
            } else {
                *platz = std::move(w);
            }
            wurzel->verschoben = false;
            return einheit();
        }
    }
    Ort ort = ortAufloesen(ziel);
    SPRUNG_PRUEFEN();
    Zelle* z = ort.zelle.get();
    // ortAufloesen already raised E0594 for writes through a shared `&`; a write through a `&mut`
    // needs no check here.
    if (!ort.durchVerweis) schreibPruefung(k, z);
    if (k.op != Operator::Keiner) {
        if (imPlatzRechnen(k.op, ort.platz->get(), w.get())) {
            z->verschoben = false;
            return einheit();
        }
        w = rechnen(k.op, ort.platz->get(), w.get(), k, true);
    }
    *ort.platz = std::move(w);
    z->verschoben = false;
    return einheit();
}

WertRef Deuter::zurueckkehren(Schritt& k) {
    // `return;` yields unit. A returned value is read as a move.
    WertRef w = k.kinder.empty() ? einheit() : auswerten(*k.kind[0], true);
    SPRUNG_PRUEFEN();
    rueckgabe_ = std::move(w);
    sprung_ = Sprung::Rueckkehr;
    return WertRef();
}

// `{ return x; }` with x a number, bool or reference already at hand: the
// jump starts without running the block. False when the full path must run
// (a value that `return` would move, or a diagnostic).
__attribute__((always_inline)) inline bool Deuter::schnelleRueckkehr(Schritt& block) {
    Schritt& anweisung = *block.kind[0];
    const Wert* w = schnell(*anweisung.kind[0]);
    // Kinds that would be moved by `return` go the full way, so the variable is marked moved
    // there.
    if (!w || istVerschiebeart(w)) return false;
    anweisung_ = &anweisung;
#ifdef OXLET_SCHRITTGRENZE
    if (++schritte_ > kMaxSchritte) fehlerAn(anweisung, "error: zu viele Schritte");
#endif
    // rueckgabe_ shares the value already in place; nothing is copied.
    rueckgabe_ = WertRef(const_cast<Wert*>(w));
    sprung_ = Sprung::Rueckkehr;
    return true;
}

void Deuter::schreibPruefung(Schritt& k, Zelle* z) {
    // A cell with an empty name is exempt from the let-mut rule. Any cell with an active borrow
    // refuses the write with E0506.
    if (!z->veraenderlich && !z->name->empty())
        fehlerAn(k, "error[E0384]: `" + *z->name + "` ist nicht veraenderlich -- schreibe `let mut " + *z->name + "`");
    if (z->ausgeliehen())
        fehlerAn(k, "error[E0506]: `" + *z->name + "` ist gerade ausgeliehen und darf solange nicht geaendert werden");
}



namespace {

[[noreturn]] __attribute__((noinline, cold)) void bedingungsFehler(const Schritt& k, const Wert* b) {
    // `while` and `if` differ only in the wording of the message.
    if (k.art == Knotenart::While)
        fehlerAn(k, "error[E0308]: die Bedingung von `while` muss `bool` sein, hier steht `" + typname(b) +
                        "` -- Rust hat keine Wahrheit aus Zahlen");
    fehlerAn(k, "error[E0308]: die Bedingung von `if` muss `bool` sein, hier steht `" + typname(b) +
                    "`. Anders als in C gibt es keine Wahrheit aus Zahlen -- schreibe den Vergleich hin");
}

}  // namespace

// What a loop statement gives: unit, or nothing while a jump travels on.
inline WertRef Deuter::schleifenEnde() { return sprung_ != Sprung::Keiner ? WertRef() : einheit(); }

WertRef Deuter::whileAusfuehren(Schritt& k) {
    Schritt& bedingung = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    for (;;) {
        // Each pass tries the shortcut comparison first; -1 falls back to evaluating the condition
        // in full.
        const int schnellErgebnis = schnelleBedingung(bedingung);
        if (schnellErgebnis == 0) return schleifenEnde();
        if (schnellErgebnis < 0) {
            WertRef b = auswerten(bedingung, false);
            if (sprung_ != Sprung::Keiner) return schleifenEnde();
            if (b->art != Wertart::Wahrheitswert) bedingungsFehler(k, b.get());
            if (!b->wahr) return schleifenEnde();
        }
        blockAusfuehren(rumpf);
        // schleifenSprung decides from sprung_ whether the loop ends after this pass.
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

WertRef Deuter::loopAusfuehren(Schritt& k) {
    Schritt& rumpf = *k.kind[0];
    for (;;) {
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) return schleifenEnde();
    }
}

WertRef Deuter::forAusfuehren(Schritt& k) {
    Schritt& quelle = *k.kind[0];
    Schritt& rumpf = *k.kind[1];
    const size_t platz = basis_ + size_t(k.platz);
    if (quelle.art == Knotenart::Bereich) {
        // Both bounds are evaluated once, before the first pass. Changing a variable in the bound
        // inside the body does not change the number of passes.
        WertRef a = auswerten(*quelle.kind[0], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        WertRef e = auswerten(*quelle.kind[1], false);
        if (sprung_ != Sprung::Keiner) return schleifenEnde();
        if (a->art != Wertart::Ganzzahl || e->art != Wertart::Ganzzahl)
            fehlerAn(quelle,
                     "error[E0308]: ein Bereich `a..b` laeuft ueber Ganzzahlen; fuer Kommazahlen zaehlt man "
                     "ganzzahlig und rechnet den Wert aus dem Index");
        const int64_t anfang = a->zahl_, ende = e->zahl_;
        const bool einschliesslich = quelle.wahr;
        // `5..5` runs no pass and `5..=5` runs one.
        if (einschliesslich ? anfang > ende : anfang >= ende) return schleifenEnde();
        for (int64_t i = anfang;; ++i) {
            zaehlerBinden(platz, k, i);
            blockAusfuehren(rumpf);
            // The end test compares i with ende instead of computing ende + 1: `0..3` stops after
            // i == 2, because 2 + 1 == 3, and `..=` stops at i == ende, so counting never goes
            // past ende.
            if (schleifenSprung(sprung_) || (einschliesslich ? i == ende : i + 1 == ende)) {
                // The loop variable's cell goes when the loop ends.
                stapel_[platz] = nullptr;
                return schleifenEnde();
            }
        }
    }
    WertRef w = auswerten(quelle, false);
    if (sprung_ != Sprung::Keiner) return schleifenEnde();
    // The Vec a reference points to is held directly, which keeps it alive for the whole loop.
    if (w->art == Wertart::Verweis) w = WertRef(const_cast<Wert*>(zielwert(w.get(), quelle)));
    if (w->art != Wertart::Vec)
        fehlerAn(quelle,
                 "error[E0277]: hierueber laesst sich nicht laufen -- ein Bereich `0..n`, `&vec` oder `vec.iter()` "
                 "geht");
    // The length is read again before every pass.
    for (size_t i = 0; i < w->inhalt->elemente.size(); ++i) {
        binden(platz, k, w->inhalt->elemente[i]);
        blockAusfuehren(rumpf);
        if (schleifenSprung(sprung_)) break;
    }
    stapel_[platz] = nullptr;
    return schleifenEnde();
}

// Binds the loop variable for one pass. The previous pass's cell is reused
// when nothing else holds it: between two passes nothing can tell it apart
// from a fresh one.
void Deuter::binden(size_t platz, Schritt& k, WertRef wert) {
    Zelle* z = stapel_[platz].get();
    // refs == 1 means only the slot holds the cell. A reference taken in the previous pass keeps
    // the count above 1 and forces a new cell, so that reference keeps the old value.
    if (z && z->refs == 1) {
        z->wert = std::move(wert);
        z->verschoben = false;
        return;
    }
    stapel_[platz] = neueZelle(&k.text, std::move(wert), false);
}

// A range's counter for one pass: as binden, and a number that only the
// reused cell holds takes the next value in place.
inline void Deuter::zaehlerBinden(size_t platz, Schritt& k, int64_t i) {
    Zelle* z = stapel_[platz].get();
    if (z && z->refs == 1) {
        Wert* w = z->wert.get();
        // The number is changed in place only for counters outside vorgefertigt's small range
        // [kKleinVon, kKleinBis] and only when the slot alone holds it; otherwise ganzzahl
        // supplies the value.
        if ((i < vorgefertigt::kKleinVon || i > vorgefertigt::kKleinBis) && w && w->refs == 1 &&
            w->art == Wertart::Ganzzahl && !w->inhalt)
            w->zahl_ = i;
        else
            z->wert = ganzzahl(i);
        z->verschoben = false;
        return;
    }
    stapel_[platz] = neueZelle(&k.text, ganzzahl(i), false);
}

// ---------------------------------------------------------------------------
// Expressions

WertRef Deuter::zweistellig(Schritt& k) {
    // Nested pure arithmetic makes no values for its inner results.
    if (k.rechenrein && (k.kind[0]->rechenrein || k.kind[1]->rechenrein)) {
        // Taken only when an operand is itself arithmetic; two plain leaves take the ordinary
        // route below.
        Zahl z;
        if (schnellRechnen(k, z)) return z.ganz ? ganzzahl(z.g) : kommazahl(z.k);
    }
    if (k.op == Operator::Und || k.op == Operator::Oder) return logisch(k);
    // A name or literal on the right cannot change the left operand, so
    // both may then be looked at without taking references.
    Schritt& links = *k.kind[0];
    Schritt& rechts = *k.kind[1];
    WertRef lHalt, rHalt;
    const Wert* l = rechts.rein ? schnell(links) : nullptr;
    if (!l) {
        lHalt = auswerten(links, false);
        SPRUNG_PRUEFEN();
        l = lHalt.get();
    }
    // The right side is read after the left side has been evaluated, so it sees anything the left
    // side changed.
    const Wert* r = schnell(rechts);
    if (!r) {
        rHalt = auswerten(rechts, false);
        SPRUNG_PRUEFEN();
        r = rHalt.get();
    }
    return rechnen(k.op, l, r, k, false);
}

WertRef Deuter::textLiteral(Schritt& k) {
    WertRef t = text(k.text);
    // The mark makes nameLesen copy such a value instead of moving it.
    t->ausLiteral = true;
    return t;
}

WertRef Deuter::dereferenzieren(Schritt& k) {
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (w->art != Wertart::Verweis || !w->ziel())
        fehlerAn(k, "error[E0614]: nur ein Verweis laesst sich mit `*` aufloesen");
    return *zielPlatz(w->ziel(), k);
}

[[noreturn]] void Deuter::bereichFehler(Schritt& k) {
    fehlerAn(k, "error: ein Bereich `a..b` steht hier nur in einem `for`");
}

WertRef Deuter::auswertenVoll(Schritt& k, bool verschiebend) {
    switch (k.art) {
    case Knotenart::Ganzzahl:
    case Knotenart::Kommazahl:
    case Knotenart::Wahrheitswert:
        // The literal's single stored value is shared with every evaluation of the node.
        return WertRef(const_cast<Wert*>(k.literal));
    case Knotenart::Zeichenkette: return textLiteral(k);
    case Knotenart::Name: return nameLesen(k, verschiebend);
    case Knotenart::Aufruf:
        if (k.aufrufart == Aufrufart::Eigene) return funktionAufrufen(k, *k.funktion);
        return aufruf(k);
    case Knotenart::Methodenaufruf: return methode(k);
    case Knotenart::Index: return indexLesen(k);
    case Knotenart::Feldzugriff: return feldLesen(k);
    case Knotenart::Einstellig: return einstellig(k);
    case Knotenart::Zweistellig: return zweistellig(k);
    case Knotenart::Ausleihe: return ausleihen(k);
    case Knotenart::Aufloesung: return dereferenzieren(k);
    case Knotenart::Block:
        if (k.wildcard) return einheit();
        return blockAusfuehren(k);
    case Knotenart::If: return ifAuswerten(k, verschiebend);
    case Knotenart::Match: return matchAuswerten(k);
    case Knotenart::Umwandlung: return umwandeln(k);
    case Knotenart::VecMakro: return vecMakro(k);
    // A range outside `for` is always an error here.
    case Knotenart::Bereich: bereichFehler(k);
    case Knotenart::Strukturliteral: return strukturliteral(k);
    case Knotenart::Makro: return makro(k);
    case Knotenart::Let:
    case Knotenart::Zuweisung:
    case Knotenart::Ausdrucksanweisung:
    case Knotenart::While:
    case Knotenart::Loop:
    case Knotenart::For:
    case Knotenart::Break:
    case Knotenart::Continue:
    case Knotenart::Return: return ausfuehren(k);
    }
    return einheit();
}

Zelle* Deuter::zelleVon(Schritt& name) {
    // Null for an unresolved name, or for a slot whose declaration has not run yet or whose block
    // has ended.
    if (name.platz < 0) return nullptr;
    return stapel_[basis_ + size_t(name.platz)].get();
}

WertRef Deuter::nameLesen(Schritt& k, bool verschiebend) {
    Zelle* z = zelleVon(k);
    if (!z) fehlerAn(k, "error[E0425]: `" + k.text + "` gibt es hier nicht");
    if (z->verschoben)
        fehlerAn(k, "error[E0382]: `" + k.text +
                        "` wurde weitergegeben und gehoert jetzt jemand anderem. Wer beides braucht, leiht mit `&" +
                        k.text + "` aus oder kopiert mit `" + k.text + ".clone()`");
    // A move marks the cell, and any later read raises E0382, as in `let t = s;` followed by
    // printing s.
    if (verschiebend && z->wert && istVerschiebeart(z->wert.get())) {
        // A string literal behaves like Rust's `&str`: handing it on copies it.
        if (z->wert->art == Wertart::Text && z->wert->ausLiteral) {
            WertRef kopie = text(z->wert->text());
            kopie->ausLiteral = true;
            return kopie;
        }
        // A borrowed variable cannot be moved (E0505).
        if (z->ausgeliehen())
            fehlerAn(k, "error[E0505]: `" + k.text + "` ist ausgeliehen und kann solange nicht weitergegeben werden");
        z->verschoben = true;
    }
    // The cell keeps its value after a move until it is assigned again or its block ends.
    return z->wert;
}

WertRef* Deuter::zielPlatz(Zelle* z, Schritt& k) {
    // platz() gives null once the element or field a place cell points to has gone. With `&mut
    // v[5]` taken and v later shrunk to 2 elements, the panic reports length 2 and index 5.
    if (WertRef* p = z->platz()) return p;
    // The element a `&mut v[i]` points to has gone (the Vec shrank since).
    Inhalt* i = z->behaelter->inhalt;
    // A container without contents counts as length 0.
    size_t laenge = i ? (z->feld ? i->feldwerte.size() : i->elemente.size()) : 0;
    indexPanik(k, laenge, z->stelle);
}

const Wert* Deuter::zielwert(const Wert* w, Schritt& k) {
    // A non-reference, or a reference without a target, is its own value.
    if (w->art != Wertart::Verweis || !w->ziel()) return w;
    return zielPlatz(w->ziel(), k)->get();
}

WertRef Deuter::ausleihen(Schritt& k) {
    Schritt& x = *k.kind[0];
    // Borrowing a whole variable is counted on its cell. `&mut` needs `let mut` and no other
    // borrow; `&` needs no active `&mut`. The Leihschein is made together with the reference.
    if (x.art == Knotenart::Name) {
        Zelle* z = zelleVon(x);
        if (!z) fehlerAn(k, "error[E0425]: `" + x.text + "` gibt es hier nicht");
        if (z->verschoben)
            fehlerAn(k, "error[E0382]: `" + x.text + "` wurde weitergegeben und laesst sich nicht mehr ausleihen");
        if (k.mut) {
            if (!z->veraenderlich)
                fehlerAn(k, "error[E0596]: `" + x.text + "` ist nicht veraenderlich -- `&mut` gibt es nur auf `let mut`");
            if (z->veraenderlichAusgeliehen > 0)
                fehlerAn(k, "error[E0499]: `" + x.text +
                                "` ist schon veraenderlich ausgeliehen. Zwei `&mut` auf dieselbe Sache gibt es nie -- "
                                "das ist die Regel, die Rust vor Datenrennen schuetzt");
            if (z->gemeinsamAusgeliehen > 0)
                fehlerAn(k, "error[E0502]: `" + x.text +
                                "` ist bereits gemeinsam ausgeliehen; solange ein `&` lebt, gibt es kein `&mut`");
            ++z->veraenderlichAusgeliehen;
        } else {
            if (z->veraenderlichAusgeliehen > 0)
                fehlerAn(k, "error[E0502]: `" + x.text +
                                "` ist veraenderlich ausgeliehen; solange gibt es kein zweites `&`");
            ++z->gemeinsamAusgeliehen;
        }
        ZelleRef zelle(z);
        return verweis(zelle, k.mut, neuerLeihschein(zelle, k.mut));
    }
    // `&mut` on an element or field makes a cell that names the container, the index and whether
    // it is a field. No Leihschein is made for it.
    if (k.mut && (x.art == Knotenart::Index || x.art == Knotenart::Feldzugriff)) {
        // `&mut` on an element or field of a variable points at that very slot.
        const Schritt* wurzel = &x;
        while (wurzel->art == Knotenart::Index || wurzel->art == Knotenart::Feldzugriff) wurzel = wurzel->kinder[0];
        if (wurzel->art == Knotenart::Name || wurzel->art == Knotenart::Aufloesung) {
            Ort ort = ortAufloesen(x);
            SPRUNG_PRUEFEN();
            // Through a `&mut` the owner's let-mut rule does not apply.
            if (!ort.durchVerweis && !ort.zelle->veraenderlich)
                fehlerAn(k, "error[E0596]: `" + *ort.zelle->name +
                                "` ist nicht veraenderlich -- `&mut` gibt es nur auf `let mut`");
            ZelleRef zelle = neueZelle(&leererName(), WertRef(), true);
            zelle->behaelter = ort.halter;
            zelle->stelle = ort.stelle;
            zelle->feld = ort.feld;
            return verweis(zelle, true, LeihscheinRef());
        }
    }
    // Any other operand is evaluated, and the reference points at a new cell holding the result.
    WertRef w = auswerten(x, false);
    SPRUNG_PRUEFEN();
    return verweis(neueZelle(&leererName(), std::move(w), k.mut), k.mut, LeihscheinRef());
}

// Resolves an assignable place from the variable outward, one step of recursion per `[..]` or
// `.feld`. Each step through a `&mut` makes the target cell the owner; a shared `&` raises E0594.
Deuter::Ort Deuter::ortAufloesen(Schritt& k) {
    Ort ort;
    switch (k.art) {
    case Knotenart::Name: {
        Zelle* z = zelleVon(k);
        if (!z) fehlerAn(k, "error[E0425]: `" + k.text + "` gibt es hier nicht");
        ort.zelle = ZelleRef(z);
        ort.platz = &z->wert;
        return ort;
    }
    case Knotenart::Index:
    case Knotenart::Feldzugriff: {
        ort = ortAufloesen(*k.kind[0]);
        if (sprung_ != Sprung::Keiner) return Ort();
        // The container value is held through the walk and ends up in halter, which keeps the
        // element storage that ort.platz points into alive.
        WertRef w = *ort.platz;
        if (w->art == Wertart::Verweis && w->ziel()) {
            if (!w->veraenderlich)
                fehlerAn(k, "error[E0594]: das ist eine gemeinsame Ausleihe `&` -- schreiben darf nur, wer `&mut` "
                            "bekommen hat");
            ort.zelle = ZelleRef(w->ziel());
            WertRef ziel = *zielPlatz(w->ziel(), k);
            w = std::move(ziel);
            ort.durchVerweis = true;
        }
        if (k.art == Knotenart::Index) {
            if (w->art != Wertart::Vec)
                fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
            WertRef i = auswerten(*k.kind[1], false);
            if (sprung_ != Sprung::Keiner) return Ort();
            if (i->art != Wertart::Ganzzahl)
                fehlerAn(k, "error[E0308]: ein Index ist `usize`, hier steht `" + typname(i.get()) + "`");
            auto& elemente = w->inhalt->elemente;
            if (i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size()) indexPanik(k, elemente.size(), i->zahl_);
            ort.platz = &elemente[size_t(i->zahl_)];
            // Element places record their index, so a cell made from them can find the slot again
            // or report it when it has gone.
            ort.stelle = int32_t(i->zahl_);
            ort.feld = false;
        } else {
            if (w->art != Wertart::Strukturwert)
                fehlerAn(k, "error[E0609]: `" + k.text + "` gibt es nur an einer Struktur");
            auto& felder = w->inhalt->feldwerte;
            const int32_t gefunden = feldSuchen(felder, k);
            // A field that is not found maps to felders.size() and is reported as E0609.
            const size_t j = gefunden < 0 ? felder.size() : size_t(gefunden);
            if (j == felder.size())
                fehlerAn(k, "error[E0609]: die Struktur `" + typname(w.get()) + "` hat kein Feld `" + k.text + "`");
            ort.platz = &felder[j].wert;
            ort.stelle = int32_t(j);
            ort.feld = true;
        }
        ort.halter = std::move(w);
        return ort;
    }
    case Knotenart::Aufloesung: {
        WertRef r = auswerten(*k.kind[0], false);
        if (sprung_ != Sprung::Keiner) return Ort();
        if (r->art != Wertart::Verweis || !r->ziel())
            fehlerAn(k, "error[E0614]: nur ein Verweis laesst sich mit `*` aufloesen");
        if (!r->veraenderlich)
            fehlerAn(k, "error[E0594]: das ist eine gemeinsame Ausleihe `&` -- schreiben darf nur `&mut`");
        Zelle* z = r->ziel();
        ort.zelle = ZelleRef(z);
        ort.platz = zielPlatz(z, k);
        // Only a place cell (stelle >= 0) has a container to hold; a cell holding a whole value
        // has none.
        ort.halter = z->stelle >= 0 ? z->behaelter : WertRef();
        ort.stelle = z->stelle;
        ort.feld = z->feld;
        ort.durchVerweis = true;
        return ort;
    }
    default: fehlerAn(k, "error[E0070]: hierhin laesst sich nichts zuweisen");
    }
}

WertRef Deuter::verknuepfen(Operator op, const Wert* l, const Wert* r, Schritt& k, bool zusammengesetzt) {
    // References on either side are compared and computed by their targets.
    if (l->art == Wertart::Verweis) l = zielwert(l, k);
    if (r->art == Wertart::Verweis) r = zielwert(r, k);
    auto unpassend = [&]() -> WertRef { operatorFehler(k, zusammengesetzt, l); };
    auto mischung = [&]() -> WertRef { mischFehler(k); };
    switch (l->art) {
    case Wertart::Ganzzahl: {
        if (r->art == Wertart::Kommazahl) return mischung();
        if (r->art != Wertart::Ganzzahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l->zahl_, r->zahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        int64_t e;
        // Any failure of zahlen::ganz is reported here as division by zero.
        if (!zahlen::ganz(op, l->zahl_, r->zahl_, e)) divisionDurchNull(k);
        return ganzzahl(e);
    }
    case Wertart::Kommazahl: {
        if (r->art == Wertart::Ganzzahl) return mischung();
        if (r->art != Wertart::Kommazahl) artFehler(k, zusammengesetzt, op, l, r);
        if (zahlen::istVergleich(op)) return wahrheitswert(zahlen::vergleichen(op, l->kommazahl_, r->kommazahl_));
        if (!zahlen::istRechnung(op)) unbekannterOperator(k, zusammengesetzt);
        return kommazahl(zahlen::komma(op, l->kommazahl_, r->kommazahl_));
    }
    case Wertart::Text:
        if (r->art == Wertart::Text) {
            if (op == Operator::Plus) {
                std::string t;
                // `+` on two Strings builds a new String; it changes neither operand.
                t.reserve(l->text().size() + r->text().size());
                t += l->text();
                t += r->text();
                return text(std::move(t));
            }
            if (op == Operator::Gleich) return wahrheitswert(l->text() == r->text());
            if (op == Operator::Ungleich) return wahrheitswert(l->text() != r->text());
        }
        // Any other operator on text, or text with a non-text operand, is E0369.
        return unpassend();
    case Wertart::Wahrheitswert:
        if (r->art == Wertart::Wahrheitswert) {
            if (op == Operator::Gleich) return wahrheitswert(l->wahr == r->wahr);
            if (op == Operator::Ungleich) return wahrheitswert(l->wahr != r->wahr);
        }
        return unpassend();
    default: return unpassend();
    }
}

WertRef Deuter::logisch(Schritt& k) {
    const bool und = k.op == Operator::Und;
    WertRef l = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (l->art != Wertart::Wahrheitswert) fehlerAn(k, "error[E0308]: `" + k.text + "` verlangt `bool`");
    // The short circuit returns the left operand itself: `false && x` never evaluates x.
    if (und ? !l->wahr : l->wahr) return l;
    WertRef r = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (r->art != Wertart::Wahrheitswert) fehlerAn(k, "error[E0308]: `" + k.text + "` verlangt `bool`");
    return wahrheitswert(r->wahr);
}

WertRef Deuter::einstellig(Schritt& k) {
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (k.op == Operator::Minus) {
        // zahlen::negiert decides what negating an integer gives.
        if (w->art == Wertart::Ganzzahl) return ganzzahl(zahlen::negiert(w->zahl_));
        if (w->art == Wertart::Kommazahl) return kommazahl(-w->kommazahl_);
        fehlerAn(k, "error[E0600]: `-` geht nur auf Zahlen");
    }
    if (w->art == Wertart::Wahrheitswert) return wahrheitswert(!w->wahr);
    fehlerAn(k, "error[E0600]: `!` geht auf `bool`");
}

WertRef Deuter::indexLesen(Schritt& k) {
    // A pure read first tries schnell and shares the element found.
    if (k.rein)
        if (const Wert* w = schnell(k)) return WertRef(const_cast<Wert*>(w));
    WertRef b = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (b->art == Wertart::Verweis && b->ziel()) b = *zielPlatz(b->ziel(), k);
    if (b->art != Wertart::Vec)
        fehlerAn(k, "error[E0608]: hier wird mit `[..]` zugegriffen, aber der Wert ist kein `Vec`");
    WertRef i = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    if (i->art != Wertart::Ganzzahl)
        fehlerAn(k, "error[E0308]: ein Index ist `usize`, hier steht `" + typname(i.get()) +
                        "` -- mit `as usize` umwandeln");
    auto& elemente = b->inhalt->elemente;
    if (i->zahl_ < 0 || uint64_t(i->zahl_) >= elemente.size()) indexPanik(k, elemente.size(), i->zahl_);
    // The element value itself is returned, shared with the Vec.
    return elemente[size_t(i->zahl_)];
}

WertRef Deuter::feldLesen(Schritt& k) {
    if (k.rein)
        if (const Wert* w = schnell(k)) return WertRef(const_cast<Wert*>(w));
    WertRef o = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    if (o->art == Wertart::Verweis && o->ziel()) o = *zielPlatz(o->ziel(), k);
    if (o->art != Wertart::Strukturwert) fehlerAn(k, "error[E0609]: `." + k.text + "` gibt es nur an einer Struktur");
    const int32_t j = feldSuchen(o->inhalt->feldwerte, k);
    if (j >= 0) return o->inhalt->feldwerte[size_t(j)].wert;
    fehlerAn(k, "error[E0609]: die Struktur `" + typname(o.get()) + "` hat kein Feld `" + k.text + "`");
}

WertRef Deuter::umwandeln(Schritt& k) {
    WertRef w = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    Zahl z;
    if (alsZahl(w.get(), z) && zahlen::umwandeln(k.umwandlungsziel, z)) {
        // A conversion that keeps the kind returns the value unchanged: `5 as i64` gives the same
        // value, while `5 as f64` makes 5.0.
        if (z.ganz == (w->art == Wertart::Ganzzahl)) return w;
        return z.ganz ? ganzzahl(z.g) : kommazahl(z.k);
    }
    fehlerAn(k, "error[E0605]: `as " + k.text + "` geht hier nicht");
}

// ---------------------------------------------------------------------------
// Control flow as expressions

WertRef Deuter::ifAuswerten(Schritt& k, bool verschiebend) {
    // The shortcut comparison first; -1 means the condition is evaluated in full.
    int wahr = schnelleBedingung(*k.kind[0]);
    if (wahr < 0) {
        WertRef b = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        if (b->art != Wertart::Wahrheitswert) bedingungsFehler(k, b.get());
        wahr = b->wahr;
    }
    if (wahr) {
        Schritt& zweig = *k.kind[1];
        // `{ return x; }` starts the jump without running the block; the null result is left for
        // sprung_.
        if (zweig.nurRueckkehr && schnelleRueckkehr(zweig)) return WertRef();
        return blockAusfuehren(zweig);
    }
    // An `if` without `else` and a false condition gives unit.
    if (k.kinder.size() < 3) return einheit();
    Schritt& sonst = *k.kind[2];
    if (sonst.art == Knotenart::If) return ifAuswerten(sonst, verschiebend);
    return blockAusfuehren(sonst);
}

WertRef Deuter::matchAuswerten(Schritt& k) {
    WertRef s = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    // A reference is compared by what it points to, as `==` does.
    if (s->art == Wertart::Verweis && s->ziel()) s = *zielPlatz(s->ziel(), k);
    // Children are the scrutinee followed by pattern/arm pairs at odd and even indices: two arms
    // make five children, and the patterns sit at 1 and 3.
    for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
        bool getroffen = passt(*k.kinder[i], s.get());
        SPRUNG_PRUEFEN();
        if (!getroffen) continue;
        Schritt& arm = *k.kinder[i + 1];
        // A block arm runs directly; any other arm is evaluated as a move.
        if (arm.art == Knotenart::Block && !arm.wildcard) return blockAusfuehren(arm);
        return auswerten(arm, true);
    }
    // No pattern matched: E0004.
    fehlerAn(k, "error[E0004]: `match` deckt nicht alle Faelle ab -- in Rust muss jeder moegliche Wert getroffen "
                "sein, notfalls mit `_`");
}

namespace {

// A pattern value matches when it has the scrutinee's kind and equals it.
bool gleichImMuster(const Wert* m, const Wert* w) {
    // Values of different kinds never match, and kinds other than numbers, bools and text never
    // match either.
    if (m->art != w->art) return false;
    switch (w->art) {
    case Wertart::Ganzzahl: return m->zahl_ == w->zahl_;
    case Wertart::Kommazahl: return m->kommazahl_ == w->kommazahl_;
    case Wertart::Wahrheitswert: return m->wahr == w->wahr;
    case Wertart::Text: return m->text() == w->text();
    default: return false;
    }
}

}  // namespace

bool Deuter::passt(Schritt& muster, const Wert* w) {
    // `_` matches anything.
    if (muster.wildcard) return true;
    if (muster.rein) {
        // A literal or a variable: compared in place.
        if (const Wert* m = schnell(muster)) {
            if (m->art == Wertart::Verweis && m->ziel()) m = zielPlatz(m->ziel(), muster)->get();
            return gleichImMuster(m, w);
        }
    }
    // `a | b` tries the left side first; a jump pending from it stops the match.
    if (muster.art == Knotenart::Zweistellig && muster.op == Operator::Alternative) {
        if (passt(*muster.kind[0], w)) return true;
        if (sprung_ != Sprung::Keiner) return false;
        return passt(*muster.kind[1], w);
    }
    // Any other pattern is evaluated like an expression, and its value is compared with the
    // scrutinee.
    WertRef m = auswerten(muster, false);
    if (sprung_ != Sprung::Keiner) return false;
    if (m->art == Wertart::Verweis && m->ziel()) m = *zielPlatz(m->ziel(), muster);
    return gleichImMuster(m.get(), w);
}

// ---------------------------------------------------------------------------
// Calls and constructors

WertRef Deuter::aufruf(Schritt& k) {
    switch (k.aufrufart) {
    case Aufrufart::StringNeu: {
        if (k.kinder.empty()) return text(std::string());
        WertRef w = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        // `String::from` copies the text of its argument, reading through a reference.
        return text(zielwert(w.get(), k)->text());
    }
    // `Vec::new` and `Vec::with_capacity` both yield an empty Vec; their arguments are not
    // evaluated.
    case Aufrufart::VecNeu: return leererVec();
    case Aufrufart::Tausch: return tauschen(k);
    case Aufrufart::Eigene: return funktionAufrufen(k, *k.funktion);
    default: fehlerAn(k, "error[E0425]: die Funktion `" + k.text + "` gibt es nicht");
    }
}

namespace {

[[noreturn]] __attribute__((noinline, cold)) void anzahlFehler(const Schritt& k, size_t n) {
    char puffer[200];
    // The count is shown as an int in the message.
    std::snprintf(puffer, sizeof puffer, "error[E0061]: `%s` nimmt %d Argumente, hier stehen %d", k.text.c_str(),
                  int(n), int(k.kinder.size()));
    fehlerAn(k, puffer);
}

[[noreturn]] __attribute__((noinline, cold)) void rekursionsFehler(const Schritt& k) { fehlerAn(k, kRekursion); }

}  // namespace

// Checks the arity, then the depth and stack limits. Arguments are evaluated straight into the new
// frame, then the body runs, through the Rechenkern where it can.
WertRef Deuter::funktionAufrufen(Schritt& k, const Funktionsplan& f) {
    const std::vector<Parameter>& parameter = f.quelle->parameter;
    const size_t n = parameter.size();
    if (k.kinder.size() != n) anzahlFehler(k, n);
    // The call is refused at depth 100000 or when this frame lies below stapelGrenze_.
    if (tiefe_ >= kMaxTiefe || static_cast<const char*>(__builtin_frame_address(0)) < stapelGrenze_)
        rekursionsFehler(k);
    // Slots above oben_ are always empty; the call takes the next frame at
    // once, and each argument is bound as soon as it is evaluated: the
    // callee's cells cannot be seen before its body runs.
    const size_t neueBasis = oben_;
    oben_ = neueBasis + size_t(f.plaetze);
    // Growth at least doubles: with 100 slots and oben_ needing 130, the stack becomes 200.
    if (oben_ > stapel_.size()) stapel_.resize(std::max(oben_, 2 * stapel_.size()));
    for (size_t i = 0; i < n; ++i) {
        const Parameter& p = parameter[i];
        Schritt& argument = *k.kinder[i];
        WertRef a;
        Zahl z;
        // Arithmetic arguments are computed without intermediate values; everything else is
        // evaluated, as a move unless the parameter is a reference.
        int blaetter = argument.rechenrein ? zweiBlaetter(argument, z) : 0;
        if (blaetter > 0 || (blaetter < 0 && schnellRechnen(argument, z)))
            a = z.ganz ? ganzzahl(z.g) : kommazahl(z.k);
        else
            a = auswerten(argument, !p.istVerweis);
        // A jump raised in an argument empties the arguments already bound and gives the frame
        // back.
        if (sprung_ != Sprung::Keiner) {
            for (size_t j = neueBasis; j < neueBasis + i; ++j) stapel_[j] = nullptr;
            oben_ = neueBasis;
            return WertRef();
        }
        // Each argument gets a cell named after its parameter, with the parameter's mutability.
        stapel_[neueBasis + i] = neueZelle(&p.name, std::move(a), p.mut);
    }
    if (f.kern && kernGesperrt_ == 0) {
        // A null result means the kernel did nothing, so the general run starts with the frame
        // untouched.
        if (WertRef ergebnis = kernVersuchen(f, neueBasis)) return ergebnis;
        // Nothing has happened yet; the general evaluator runs the call
        // afresh and says what went wrong, if anything.
        ++kernGesperrt_;
        WertRef ergebnis = rahmenAusfuehren(f, neueBasis);
        --kernGesperrt_;
        return ergebnis;
    }
    return rahmenAusfuehren(f, neueBasis);
}

// Runs f's body in the frame at neueBasis, whose parameters are bound.
WertRef Deuter::rahmenAusfuehren(const Funktionsplan& f, size_t neueBasis) {
    const size_t n = f.quelle->parameter.size();
    // The callee's body runs with basis_ at its frame; the caller's base is restored afterwards.
    ++tiefe_;
    const size_t alteBasis = basis_;
    basis_ = neueBasis;
    WertRef ergebnis = blockAusfuehren(*f.rumpf);
    basis_ = alteBasis;
    --tiefe_;
    // A `return` ends here: the jump is cleared and its value becomes the call's result.
    if (sprung_ == Sprung::Rueckkehr) {
        sprung_ = Sprung::Keiner;
        ergebnis = std::move(rueckgabe_);
    }
    // The body's blocks have emptied their slots; the parameters go last.
    for (size_t i = neueBasis; i < neueBasis + n; ++i) stapel_[i] = nullptr;
    oben_ = neueBasis;
    return ergebnis;
}

// A function that only computes with numbers runs on the fast path when its
// arguments are numbers or bools. Null when the fast path gave up.
WertRef Deuter::kernVersuchen(const Funktionsplan& f, size_t neueBasis) {
    Skalar argumente[Rechenkern::kMaxPlaetze];
    const size_t n = f.quelle->parameter.size();
    // Any argument that is not a scalar makes the kernel attempt give up.
    for (size_t i = 0; i < n; ++i)
        if (!alsSkalar(stapel_[neueBasis + i]->wert.get(), argumente[i])) return WertRef();
    Skalar e;
    if (!kern_.aufrufen(f, argumente, e, kernGrenzen())) return WertRef();
    // On success the frame is emptied just as rahmenAusfuehren would do.
    for (size_t i = neueBasis; i < neueBasis + n; ++i) stapel_[i] = nullptr;
    oben_ = neueBasis;
    return alsWert(e);
}

WertRef Deuter::tauschen(Schritt& k) {
    if (k.kinder.size() != 2) fehlerAn(k, "error: `swap` nimmt zwei `&mut`");
    WertRef a = auswerten(*k.kind[0], false);
    SPRUNG_PRUEFEN();
    WertRef b = auswerten(*k.kind[1], false);
    SPRUNG_PRUEFEN();
    // Both arguments must be `&mut` references with a target.
    auto tauglich = [](const Wert* w) { return w->art == Wertart::Verweis && w->veraenderlich && w->ziel(); };
    if (!tauglich(a.get()) || !tauglich(b.get()))
        fehlerAn(k, "error[E0308]: `swap` verlangt zwei veraenderliche Ausleihen: `std::mem::swap(&mut a, &mut b)`");
    WertRef* pa = zielPlatz(a->ziel(), k);
    WertRef* pb = zielPlatz(b->ziel(), k);
    // The contents of the two slots are exchanged; both may lie in one Vec, as with `&mut v[0]`
    // and `&mut v[1]`.
    std::swap(*pa, *pb);
    return einheit();
}

WertRef Deuter::vecMakro(Schritt& k) {
    WertRef v = leererVec();
    auto& elemente = v->inhalt->elemente;
    // The wahr flag marks `vec![x; n]`: x and n are evaluated once each, and every element is a
    // clone of x.
    if (k.wahr) {
        WertRef x = auswerten(*k.kind[0], false);
        SPRUNG_PRUEFEN();
        WertRef n = auswerten(*k.kind[1], false);
        SPRUNG_PRUEFEN();
        if (n->art != Wertart::Ganzzahl) fehlerAn(k, "error[E0308]: die Anzahl in `vec![x; n]` ist eine Ganzzahl");
        // `vec![0; 3]` makes three clones of 0. An n of 0 or less gives an empty Vec, and an n
        // above kMaxElemente is refused before any memory is reserved.
        if (n->zahl_ > kMaxElemente) {
            std::string m = "error: `vec![x; n]` mit n = ";
            ganzzahlAnzeigen(m, n->zahl_);
            m += " ist zu gross -- mehr als ";
            ganzzahlAnzeigen(m, kMaxElemente);
            m += " Elemente passen nicht in den Speicher";
            fehlerAn(k, m);
        }
        if (n->zahl_ > 0) {
            elemente.reserve(size_t(n->zahl_));
            for (int64_t i = 0; i < n->zahl_; ++i) elemente.push_back(klonen(x.get()));
        }
        return v;
    }
    elemente.reserve(k.kinder.size());
    // A list literal evaluates its elements in order, each as a move.
    for (auto& kind : k.kinder) {
        WertRef e = auswerten(*kind, true);
        SPRUNG_PRUEFEN();
        elemente.push_back(std::move(e));
    }
    return v;
}

WertRef Deuter::strukturliteral(Schritt& k) {
    const Literalplan& plan = *k.strukturplan;
    if (!plan.struktur) fehlerAn(k, "error[E0422]: die Struktur `" + k.text + "` ist nicht erklaert");
    WertRef s = strukturwert(plan.name);
    auto& felder = s->inhalt->feldwerte;
    felder.reserve(k.kinder.size());
    // Fields are stored in the order the literal writes them, each value read as a move.
    for (size_t i = 0; i < k.kinder.size(); ++i) {
        WertRef w = auswerten(*k.kinder[i], true);
        SPRUNG_PRUEFEN();
        felder.push_back(Feldwert{plan.felder[i], std::move(w)});
    }
    // Only the number of fields is compared: a struct with three fields and a literal giving two
    // raises E0063.
    if (felder.size() != plan.struktur->felder.size())
        fehlerAn(k, "error[E0063]: der Struktur `" + k.text + "` fehlen Felder -- in Rust wird jedes einzelne gesetzt");
    return s;
}
