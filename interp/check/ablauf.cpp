// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lowering a function's syntax tree to its control-flow graph. Expressions
// are lowered in Rust's order of evaluation; a value that carries loans is
// described by the variables it takes them from ("Träger"): named variables,
// or hidden ones that hold a borrow until the place that uses it.
#include "check/ablauf.h"

#include <algorithm>
#include <utility>

#include "check/methodentabelle.h"
#include "check/typauskunft.h"
#include "eval/zahlenregeln.h"

namespace pruefung {

bool liegtIn(const Ort& a, const Ort& b) {
    if (a.variable != b.variable || a.pfad.size() < b.pfad.size()) return false;
    for (size_t i = 0; i < b.pfad.size(); ++i) {
        const Pfadschritt& x = a.pfad[i];
        const Pfadschritt& y = b.pfad[i];
        if (x.art != y.art) return false;
        if (x.art == Pfadschritt::Art::Feld && x.feld != y.feld) return false;
    }
    return true;
}

std::string ortText(const Ablauf& ablauf, const Ort& ort) {
    std::string text = ablauf.variablen[ort.variable].name;
    for (const auto& s : ort.pfad) {
        // A vector's element and a variant's part are named by the whole.
        if (s.art == Pfadschritt::Art::Index || s.feld.find('.') != std::string::npos) break;
        if (s.art == Pfadschritt::Art::Feld)
            text += "." + s.feld;
        else
            text = "*" + text;
    }
    return text;
}

namespace {

using Traeger = std::vector<int>;

void vereinigen(Traeger& ziel, const Traeger& dazu) {
    for (int t : dazu)
        if (std::find(ziel.begin(), ziel.end(), t) == ziel.end()) ziel.push_back(t);
}

// What the built-in methods do with their receiver, from the one table of them.
bool istVeraenderndeMethode(const std::string& m) {
    size_t n = 0;
    const Methodeneintrag* e = methodenSuchen(m, n);
    for (size_t i = 0; i < n; ++i)
        if (e[i].veraendernd) return true;
    return false;
}

// Methods whose result borrows the receiver (`iter`, `as_str`, `first`).
bool istLeihendeMethode(const std::string& m) {
    size_t n = 0;
    const Methodeneintrag* e = methodenSuchen(m, n);
    for (size_t i = 0; i < n; ++i)
        if (e[i].ergebnis == Sigtyp::IterVerweis || e[i].ergebnis == Sigtyp::StrVerweis ||
            e[i].ergebnis == Sigtyp::ElementVerweis || e[i].ergebnis == Sigtyp::OptionElementVerweis ||
            e[i].ergebnis == Sigtyp::IterVerweisMut || e[i].ergebnis == Sigtyp::IterZeichen ||
            e[i].ergebnis == Sigtyp::IterBytes || e[i].ergebnis == Sigtyp::IterTexte || e[i].code == Methode::Rev)
            return true;
    return false;
}

// Of those, the ones whose result borrows it `&mut` (`iter_mut`).
bool leihtVeraenderlich(const std::string& m) {
    size_t n = 0;
    const Methodeneintrag* e = methodenSuchen(m, n);
    return n > 0 && e[0].ergebnis == Sigtyp::IterVerweisMut;
}

// Methods that take their receiver by value: `unwrap`, `expect`, `unwrap_or`.
bool istVerbrauchendeMethode(const std::string& m) {
    const Methode c = methodenCode(m);
    return c == Methode::Unwrap || c == Methode::Expect || c == Methode::UnwrapOr;
}

class Bauer {
public:
    Bauer(const Programm& programm, const Funktion& funktion, const Typen& typen)
        : programm_(programm), typen_(programm, typen) {
        a_.funktion = &funktion;
    }

    Ablauf bauen() {
        const Funktion& f = *a_.funktion;
        block_ = neuerBlock();
        ausgang_ = neuerBlock();
        if (!f.rumpf) return std::move(a_);
        sichten_.emplace_back();
        for (const auto& p : f.parameter) {
            int v = variable(p.name, p.mut, typen_.parameter(p));
            Ereignis& e = ereignis(Ereignis::Art::Zugriff, *f.rumpf);
            e.zugriff = Zugriffsart::Anlegen;
            e.ort.variable = v;
        }
        blockWert(*f.rumpf, true);
        kante(block_, ausgang_);
        block_ = ausgang_;
        sichtSchliessen(*f.rumpf);
        return std::move(a_);
    }

private:
    // ---- graph and variables ----------------------------------------------

    int neuerBlock() {
        a_.bloecke.emplace_back();
        return static_cast<int>(a_.bloecke.size()) - 1;
    }
    void kante(int von, int nach) { a_.bloecke[von].nachfolger.push_back(nach); }

    Ereignis& ereignis(Ereignis::Art art, const Knoten& k) {
        auto& liste = a_.bloecke[block_].ereignisse;
        liste.emplace_back();
        Ereignis& e = liste.back();
        e.art = art;
        e.zeile = k.zeile;
        e.spalte = k.spalte;
        e.nummer = nummer_++;
        return e;
    }

    int variable(const std::string& name, bool mut, std::string typ) {
        Variable v;
        v.name = name;
        v.mut = mut;
        v.typ = std::move(typ);
        a_.variablen.push_back(std::move(v));
        int id = static_cast<int>(a_.variablen.size()) - 1;
        sichten_.back().push_back(id);
        return id;
    }

    int versteckte(bool einmalig) {
        Variable v;
        v.name = "(temporär)";
        v.einmalig = einmalig;
        a_.variablen.push_back(std::move(v));
        return static_cast<int>(a_.variablen.size()) - 1;
    }

    int suchen(const std::string& name) const {
        for (auto s = sichten_.rbegin(); s != sichten_.rend(); ++s)
            for (auto v = s->rbegin(); v != s->rend(); ++v)
                if (a_.variablen[*v].name == name) return *v;
        return -1;
    }

    void sichtSchliessen(const Knoten& wo) {
        const auto& sicht = sichten_.back();
        for (auto v = sicht.rbegin(); v != sicht.rend(); ++v) {
            Ereignis& e = ereignis(Ereignis::Art::Ende, wo);
            e.ziel = *v;
        }
        sichten_.pop_back();
    }

    // The variables of the scopes a jump leaves end; the scopes below the
    // first `bleiben` stay open.
    void sichtenVerlassen(size_t bleiben, const Knoten& wo) {
        for (size_t i = sichten_.size(); i-- > bleiben;)
            for (auto v = sichten_[i].rbegin(); v != sichten_[i].rend(); ++v) {
                Ereignis& e = ereignis(Ereignis::Art::Ende, wo);
                e.ziel = *v;
            }
    }

    std::string ortTyp(const Ort& o) const {
        std::string t = a_.variablen[o.variable].typ;
        for (const auto& s : o.pfad) {
            switch (s.art) {
            case Pfadschritt::Art::Deref: t = Typauskunft::ziel(t); break;
            case Pfadschritt::Art::Index: t = Typauskunft::element(t); break;
            case Pfadschritt::Art::Feld: t = typen_.feld(t, s.feld); break;
            }
        }
        return t;
    }

    // Steps through references, as `.feld`, `[i]` and method calls do; a
    // `&str` is the receiver of its own methods.
    void autoDeref(Ort& o) const {
        for (;;) {
            std::string t = ortTyp(o);
            if (!Typauskunft::istVerweis(t) || t == "&str") return;
            o.pfad.push_back({Pfadschritt::Art::Deref, "", Typauskunft::istVeraenderlicherVerweis(t)});
        }
    }

    // ---- places -----------------------------------------------------------

    // Whether `k` names a place; builds it into `o`. Index expressions on the
    // way are lowered as values. For a place about to be changed
    // (`elementLeihen` given), each vector on the way is borrowed `&mut`
    // before its index is evaluated, as `IndexMut` does: `v[v.len() - 1] = 0`
    // is E0502. Those borrows last until the caller uses `elementLeihen`.
    bool ortBauen(const Knoten& k, Ort& o, Traeger* elementLeihen = nullptr) {
        switch (k.art) {
        case Knotenart::Name: {
            int v = suchen(k.text);
            if (v < 0) return false;
            o.variable = v;
            o.pfad.clear();
            return true;
        }
        case Knotenart::Feldzugriff:
            if (k.kinder.empty() || !ortBauen(*k.kinder[0], o, elementLeihen)) return false;
            autoDeref(o);
            o.pfad.push_back({Pfadschritt::Art::Feld, k.text, false});
            return true;
        case Knotenart::Index:
            if (k.kinder.size() < 2 || !ortBauen(*k.kinder[0], o, elementLeihen)) return false;
            autoDeref(o);
            if (elementLeihen && !Typauskunft::istArray(ortTyp(o))) {
                // The outer `IndexMut` reborrows what the inner one returned.
                nutzen(*elementLeihen, k);
                *elementLeihen = leihen(o, true, k);
                a_.bloecke[block_].ereignisse.back().fuerElement = true;
            }
            nutzen(wert(*k.kinder[1]), k);
            o.pfad.push_back({Pfadschritt::Art::Index, "", false, Typauskunft::istArray(ortTyp(o))});
            return true;
        case Knotenart::Aufloesung: {
            if (k.kinder.empty() || !ortBauen(*k.kinder[0], o)) return false;
            std::string t = ortTyp(o);
            o.pfad.push_back({Pfadschritt::Art::Deref, "", Typauskunft::istVeraenderlicherVerweis(t)});
            return true;
        }
        default: return false;
        }
    }

    static bool istOrtform(const Knoten& k) {
        return k.art == Knotenart::Name || k.art == Knotenart::Feldzugriff || k.art == Knotenart::Index ||
               k.art == Knotenart::Aufloesung;
    }

    // Where an expression begins: rustc names `v.name` and `v[i]` by `v`.
    static const Knoten& anfang(const Knoten& k) {
        const Knoten* n = &k;
        while ((n->art == Knotenart::Feldzugriff || n->art == Knotenart::Index ||
                n->art == Knotenart::Methodenaufruf) &&
               !n->kinder.empty())
            n = n->kinder[0].get();
        return *n;
    }

    Ereignis& zugriff(Zugriffsart art, const Ort& o, const Knoten& wo) {
        Ereignis& e = ereignis(Ereignis::Art::Zugriff, anfang(wo));
        e.zugriff = art;
        e.ort = o;
        return e;
    }

    // A borrow of `o` held by a new hidden variable until its one use; it
    // carries the loans of the root variable too (a reborrow through `*r`
    // keeps `r`'s loans alive).
    Traeger leihen(const Ort& o, bool mut, const Knoten& wo, const std::string& methode = "") {
        Leihe l;
        l.ort = o;
        l.veraenderlich = mut;
        l.zeile = wo.zeile;
        l.spalte = wo.spalte;
        a_.leihen.push_back(std::move(l));
        int halter = versteckte(true);
        Ereignis& e = zugriff(mut ? Zugriffsart::Veraenderlich : Zugriffsart::Gemeinsam, o, wo);
        e.leihe = static_cast<int>(a_.leihen.size()) - 1;
        e.ziel = halter;
        e.quellen = {o.variable};
        e.methode = methode;
        return {halter};
    }

    void nutzen(const Traeger& t, const Knoten& wo) {
        if (t.empty()) return;
        Ereignis& e = ereignis(Ereignis::Art::Nutzen, wo);
        e.quellen = t;
    }

    void binden(int ziel, const Traeger& t, const Knoten& wo, bool hinzu) {
        Ereignis& e = ereignis(Ereignis::Art::Binden, wo);
        e.ziel = ziel;
        e.quellen = t;
        e.hinzu = hinzu;
    }

    // A hidden variable that carries the loans of `t` to a later use.
    Traeger halten(const Traeger& t, const Knoten& wo) {
        if (t.empty()) return t;
        int h = versteckte(true);
        binden(h, t, wo, false);
        return {h};
    }

    // ---- expressions ------------------------------------------------------

    // The value of a place: copied or moved by its type.
    Traeger ortWert(const Ort& o, const Knoten& wo, bool umleihen) {
        std::string t = ortTyp(o);
        bool kopie = typen_.istKopierbar(t) || (umleihen && Typauskunft::istVerweis(t));
        zugriff(kopie ? Zugriffsart::Lesen : Zugriffsart::Bewegen, o, wo);
        if (!Typauskunft::kannVerweisTragen(t)) return {};
        return {o.variable};
    }

    // A place only looked at (compared, printed): copy types are read,
    // others borrowed for the moment.
    void ansehen(const Knoten& k) {
        Ort o;
        if (istOrtform(k) && ortBauen(k, o)) {
            zugriff(typen_.istKopierbar(ortTyp(o)) ? Zugriffsart::Lesen : Zugriffsart::Gemeinsam, o, k);
            return;
        }
        nutzen(wert(k), k);
    }

    Traeger wert(const Knoten& k, bool umleihen = false) {
        switch (k.art) {
        case Knotenart::Name:
        case Knotenart::Feldzugriff:
        case Knotenart::Index:
        case Knotenart::Aufloesung: {
            Ort o;
            if (ortBauen(k, o)) return ortWert(o, k, umleihen);
            for (const auto& kind : k.kinder) nutzen(wert(*kind), k);
            return {};
        }
        case Knotenart::Aufruf: return aufruf(k);
        case Knotenart::Methodenaufruf: return methode(k);
        case Knotenart::Ausleihe: {
            if (k.kinder.empty()) return {};
            const Knoten& x = *k.kinder[0];
            Ort o;
            if (istOrtform(x) && ortBauen(x, o)) return leihen(o, k.mut, k);
            return halten(wert(x), k);
        }
        case Knotenart::Zweistellig: return zweistellig(k);
        case Knotenart::Block: return blockWert(k, false);
        case Knotenart::If: return wennWert(k);
        case Knotenart::Match: return matchWert(k);
        case Knotenart::IfLet: return wennLassWert(k);
        case Knotenart::Zuweisung: zuweisung(k); return {};
        case Knotenart::Return:
        case Knotenart::Break:
        case Knotenart::Continue: anweisung(k); return {};
        case Knotenart::Fragezeichen: return fragezeichen(k);
        case Knotenart::Tupel:
        case Knotenart::VecMakro:
        case Knotenart::Strukturliteral: {
            Traeger alle;
            for (const auto& kind : k.kinder) vereinigen(alle, wert(*kind));
            return alle;
        }
        case Knotenart::Makro: {
            // `dbg!` hands its value on.
            if (k.makro == Makroart::Dbg) return wert(*k.kinder[0]);
            // The formatting macros borrow their arguments until they are done.
            Traeger alle;
            for (const auto& kind : k.kinder) {
                Ort o;
                // `write!` changes its target as a method with `&mut self` does.
                if (k.makro == Makroart::Schreiben && kind == k.kinder[0]) {
                    if (istOrtform(*kind) && ortBauen(*kind, o)) {
                        autoDeref(o);
                        zugriff(Zugriffsart::Veraenderlich, o, *kind).methode = k.text;
                    } else {
                        nutzen(wert(*kind), k);
                    }
                    continue;
                }
                if (istOrtform(*kind) && ortBauen(*kind, o))
                    vereinigen(alle, leihen(o, false, *kind));
                else
                    vereinigen(alle, wert(*kind));
            }
            nutzen(alle, k);
            return {};
        }
        default: {
            // Literals, operators on numbers, casts, ranges: their operands
            // are used and the result carries nothing.
            for (const auto& kind : k.kinder) nutzen(wert(*kind), k);
            return {};
        }
        }
    }

    Traeger zweistellig(const Knoten& k) {
        if (k.kinder.size() < 2) return {};
        switch (k.op) {
        case Operator::Und:
        case Operator::Oder: {
            // The right side runs only sometimes.
            nutzen(wert(*k.kinder[0]), k);
            int rechts = neuerBlock();
            int weiter = neuerBlock();
            kante(block_, rechts);
            kante(block_, weiter);
            block_ = rechts;
            nutzen(wert(*k.kinder[1]), k);
            kante(block_, weiter);
            block_ = weiter;
            return {};
        }
        default: {
            if (zahlen::istVergleich(k.op)) {
                ansehen(*k.kinder[0]);
                ansehen(*k.kinder[1]);
                return {};
            }
            Traeger links = wert(*k.kinder[0]);
            Traeger rechts = wert(*k.kinder[1]);
            nutzen(links, k);
            nutzen(rechts, k);
            return {};
        }
        }
    }

    Traeger aufruf(const Knoten& k) {
        auto it = programm_.funktionen.find(k.text);
        const Funktion* f = it == programm_.funktionen.end() ? nullptr : &it->second;
        Traeger alle;
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            // A `&mut` handed to a reference parameter is reborrowed, not moved.
            bool umleihen = f && i < f->parameter.size() && f->parameter[i].istVerweis;
            vereinigen(alle, wert(*k.kinder[i], umleihen));
        }
        // A result that holds a reference borrows from the arguments.
        if (f && f->rueckgabetyp.zeile && Typauskunft::kannVerweisTragen(typen_.von(k))) return halten(alle, k);
        nutzen(alle, k);
        return {};
    }

    Traeger methode(const Knoten& k) {
        if (k.kinder.empty()) return {};
        if (const Funktion* f = typen_.methode(k)) return eigeneMethode(k, *f);
        const Knoten& empfaenger = *k.kinder[0];
        const std::string& m = k.text;
        Ort o;
        Traeger elementLeihen;
        const bool veraendernd = istVeraenderndeMethode(m);
        bool istOrt = istOrtform(empfaenger) && ortBauen(empfaenger, o, veraendernd ? &elementLeihen : nullptr);
        if (istOrt && m != "into_iter") {
            autoDeref(o);
            if (veraendernd) {
                // Two-phase borrow: the arguments run before the receiver is
                // borrowed mutably.
                Traeger argumente;
                for (size_t i = 1; i < k.kinder.size(); ++i) vereinigen(argumente, wert(*k.kinder[i]));
                nutzen(elementLeihen, k);
                zugriff(Zugriffsart::Veraenderlich, o, k).methode = m;
                // What is stored in the vector stays borrowed as long as it.
                if (!argumente.empty() && (m == "push" || m == "insert")) binden(o.variable, argumente, k, true);
                nutzen(argumente, k);
                return {};
            }
            if (istLeihendeMethode(m)) return leihen(o, leihtVeraenderlich(m), k, m);
            if (istVerbrauchendeMethode(m)) {
                // `unwrap` and its kin take the Option or Result by value.
                Traeger t = ortWert(o, k, false);
                for (size_t i = 1; i < k.kinder.size(); ++i) nutzen(wert(*k.kinder[i]), k);
                return t;
            }
            bool kopie = typen_.istKopierbar(ortTyp(o)) && !ortTyp(o).empty();
            zugriff(kopie ? Zugriffsart::Lesen : Zugriffsart::Gemeinsam, o, k).methode = m;
        } else {
            Traeger t = wert(empfaenger);
            // What `collect` gathers keeps the loans when it holds references (`Vec<&str>`).
            if (m == "into_iter" || istLeihendeMethode(m) ||
                (m == "collect" && Typauskunft::kannVerweisTragen(typen_.von(k)))) {
                for (size_t i = 1; i < k.kinder.size(); ++i) nutzen(wert(*k.kinder[i]), k);
                return t;
            }
            nutzen(t, k);
        }
        for (size_t i = 1; i < k.kinder.size(); ++i) nutzen(wert(*k.kinder[i]), k);
        return {};
    }

    // A method of the program: the receiver is borrowed as its `self` says
    // (`&mut self` two-phase, after the arguments, as rustc's autoref) or
    // moved; a result that can hold a reference borrows from all of them.
    Traeger eigeneMethode(const Knoten& k, const Funktion& f) {
        const Knoten& empfaenger = *k.kinder[0];
        auto argumente = [&] {
            Traeger alle;
            for (size_t i = 1; i < k.kinder.size(); ++i) {
                const bool umleihen = i < f.parameter.size() && f.parameter[i].istVerweis;
                vereinigen(alle, wert(*k.kinder[i], umleihen));
            }
            return alle;
        };
        Traeger alle;
        Ort o;
        if (istOrtform(empfaenger) && ortBauen(empfaenger, o)) {
            autoDeref(o);
            if (f.empfang == Empfang::Wert) {
                vereinigen(alle, ortWert(o, empfaenger, false));
                vereinigen(alle, argumente());
            } else if (f.empfang == Empfang::VeraenderlicherVerweis) {
                Traeger a = argumente();
                vereinigen(alle, leihen(o, true, k, k.text));
                vereinigen(alle, a);
            } else {
                vereinigen(alle, leihen(o, false, k, k.text));
                vereinigen(alle, argumente());
            }
        } else {
            vereinigen(alle, wert(empfaenger, true));
            vereinigen(alle, argumente());
        }
        if (f.rueckgabetyp.zeile && Typauskunft::kannVerweisTragen(typen_.von(k))) return halten(alle, k);
        nutzen(alle, k);
        return {};
    }

    // Joins the branches' ends into a new block.
    void zusammenfuehren(const std::vector<int>& enden) {
        int weiter = neuerBlock();
        for (int e : enden) kante(e, weiter);
        block_ = weiter;
    }

    Traeger wennWert(const Knoten& k) {
        if (k.kinder.size() < 2) return {};
        nutzen(wert(*k.kinder[0]), k);
        int kopf = block_;
        std::vector<int> enden;
        Traeger alle;
        block_ = neuerBlock();
        kante(kopf, block_);
        vereinigen(alle, wert(*k.kinder[1]));
        enden.push_back(block_);
        sonstZweig(kopf, k.kinder.size() > 2 ? k.kinder[2].get() : nullptr, alle, enden);
        return alle;
    }

    // The way taken when the condition or the pattern fails: from `kopf`
    // through `sonst`, if there is one; then every way in `enden` joins.
    void sonstZweig(int kopf, const Knoten* sonst, Traeger& alle, std::vector<int>& enden) {
        block_ = neuerBlock();
        kante(kopf, block_);
        if (sonst) vereinigen(alle, wert(*sonst));
        enden.push_back(block_);
        zusammenfuehren(enden);
    }

    Traeger matchWert(const Knoten& k) {
        if (k.kinder.empty()) return {};
        // The scrutinee once, as all arms take it apart; each arm binds
        // its pattern's names in a scope of its own.
        std::vector<const Knoten*> muster;
        for (size_t i = 1; i + 1 < k.kinder.size(); i += 2) {
            const Knoten* m = k.kinder[i].get();
            muster.push_back(m->art == Knotenart::Waechter ? m->kinder[0].get() : m);
        }
        std::vector<std::vector<Musterbindung>> bindungen;
        Ort quelleOrt;
        Traeger quelle = musterZerlegen(muster, *k.kinder[0], bindungen, quelleOrt);
        int kopf = block_;
        std::vector<int> enden;
        Traeger alle;
        for (size_t i = 2, arm = 0; i < k.kinder.size(); i += 2, ++arm) {
            const Knoten& m = *k.kinder[i - 1];
            vereinigen(alle, musterArm(kopf, bindungen[arm], quelle, quelleOrt,
                                       m.art == Knotenart::Waechter ? m.kinder[1].get() : nullptr, *k.kinder[i]));
            enden.push_back(block_);
        }
        if (enden.empty()) enden.push_back(kopf);
        zusammenfuehren(enden);
        return alle;
    }

    // `if let P = e { .. } else { .. }`.
    Traeger wennLassWert(const Knoten& k) {
        std::vector<std::vector<Musterbindung>> bindungen;
        Ort quelleOrt;
        Traeger quelle = musterZerlegen({k.kinder[0].get()}, *k.kinder[1], bindungen, quelleOrt);
        int kopf = block_;
        std::vector<int> enden;
        Traeger alle = musterArm(kopf, bindungen[0], quelle, quelleOrt, nullptr, *k.kinder[2]);
        enden.push_back(block_);
        sonstZweig(kopf, k.kinder.size() > 3 ? k.kinder[3].get() : nullptr, alle, enden);
        return alle;
    }

    // `e?`: a failure returns from the function.
    Traeger fragezeichen(const Knoten& k) {
        Traeger t = wert(*k.kinder[0]);
        int weiter = neuerBlock();
        kante(block_, weiter);
        Ereignis& e = ereignis(Ereignis::Art::Rueckgabe, k);
        e.quellen = t;
        sichtenVerlassen(1, k);
        kante(block_, ausgang_);
        block_ = weiter;
        return t;
    }

    // ---- patterns -----------------------------------------------------------

    // A name a pattern binds: where in the scrutinee it is found, and
    // whether a reference was looked through on the way (it is then bound
    // by reference).
    struct Musterbindung {
        const Knoten* knoten;
        std::vector<Pfadschritt> pfad;
        bool durchVerweis;
    };

    void bindungenSammeln(const Knoten& m, const std::string& typ, std::vector<Pfadschritt>& pfad, bool durchVerweis,
                          std::vector<Musterbindung>& aus) {
        if (m.wildcard) return;
        const bool bindung = m.art == Knotenart::Bindung || (m.art == Knotenart::Variantenmuster && !typen_.istVariante(m));
        if (bindung) {
            aus.push_back({&m, pfad, durchVerweis});
            for (const auto& kind : m.kinder) bindungenSammeln(*kind, typ, pfad, durchVerweis, aus);
            return;
        }
        if (m.art == Knotenart::Zweistellig && m.op == Operator::Alternative) {
            // Both sides bind the same names; the left one stands for them.
            bindungenSammeln(*m.kinder[0], typ, pfad, durchVerweis, aus);
            return;
        }
        const size_t marke = pfad.size();
        std::string t = typ;
        if (m.art == Knotenart::Ausleihe) {
            pfad.push_back({Pfadschritt::Art::Deref, "", Typauskunft::istVeraenderlicherVerweis(t)});
            if (!m.kinder.empty()) bindungenSammeln(*m.kinder[0], Typauskunft::ziel(t), pfad, false, aus);
            pfad.resize(marke);
            return;
        }
        // A pattern looks through the references of its value.
        while (Typauskunft::istVerweis(t)) {
            pfad.push_back({Pfadschritt::Art::Deref, "", Typauskunft::istVeraenderlicherVerweis(t)});
            t = Typauskunft::ziel(t);
            durchVerweis = true;
        }
        if (m.art == Knotenart::Tupelmuster || m.art == Knotenart::Variantenmuster) {
            for (size_t i = 0; i < m.kinder.size(); ++i) {
                const Knoten& teil = *m.kinder[i];
                // A part is a field of its own: moving it leaves the others.
                std::string name = teil.zusatz.empty() ? std::to_string(i) : teil.zusatz;
                // A variant's part is named apart from fields; a struct's field as `.feld` names it.
                const bool struktur = programm_.strukturen.count(m.text) > 0;
                if (m.art == Knotenart::Variantenmuster && !struktur) name = m.text + "." + name;
                pfad.push_back({Pfadschritt::Art::Feld, name, false});
                bindungenSammeln(teil, typen_.teiltyp(m, i), pfad, durchVerweis, aus);
                pfad.pop_back();
            }
        }
        pfad.resize(marke);
    }

    // The scrutinee `s` for the given patterns: what they move out of it,
    // and the carriers of its loans that bindings by reference take on.
    // `bindungen` gets the names of each pattern.
    // `quelleOrt` gets the scrutinee's place (variable -1: a temporary).
    Traeger musterZerlegen(const std::vector<const Knoten*>& muster, const Knoten& s,
                           std::vector<std::vector<Musterbindung>>& bindungen, Ort& quelleOrt) {
        const std::string typ = typen_.von(s);
        for (const Knoten* m : muster) {
            std::vector<Pfadschritt> pfad;
            bindungen.emplace_back();
            bindungenSammeln(*m, typ, pfad, false, bindungen.back());
        }
        Ort o;
        if (!istOrtform(s) || !ortBauen(s, o)) {
            quelleOrt.variable = -1;
            return wert(s);
        }
        quelleOrt = o;
        bool bewegt = false;
        for (const auto& arm : bindungen)
            for (const Musterbindung& b : arm) {
                if (b.durchVerweis || b.knoten->verweisBindung || typen_.istKopierbar(typen_.von(*b.knoten))) continue;
                Ort teil = o;
                teil.pfad.insert(teil.pfad.end(), b.pfad.begin(), b.pfad.end());
                // Moving out from behind a reference is reported where the
                // scrutinee stands, a move that is allowed where its name is.
                bool gesperrt = teil.hatDeref();
                for (const Pfadschritt& p : teil.pfad) gesperrt = gesperrt || p.art == Pfadschritt::Art::Index;
                zugriff(Zugriffsart::Bewegen, teil, gesperrt ? s : *b.knoten);
                bewegt = true;
            }
        if (!bewegt) ansehen(s);
        return Typauskunft::kannVerweisTragen(typ) ? Traeger{o.variable} : Traeger{};
    }

    // One arm after the head block `kopf`: its pattern's names in a scope
    // of their own, the guard, the body; the carriers of its value.
    Traeger musterArm(int kopf, const std::vector<Musterbindung>& bindungen, const Traeger& quelle,
                      const Ort& quelleOrt, const Knoten* waechter, const Knoten& rumpf) {
        block_ = neuerBlock();
        kante(kopf, block_);
        sichten_.emplace_back();
        musterBinden(bindungen, quelle, quelleOrt);
        if (waechter) nutzen(wert(*waechter), *waechter);
        Traeger t = halten(wert(rumpf), rumpf);
        sichtSchliessen(rumpf);
        return t;
    }

    // Declares one pattern's names; those bound by reference borrow their
    // part of the scrutinee's place (or carry the loans of its value).
    void musterBinden(const std::vector<Musterbindung>& bindungen, const Traeger& quelle, const Ort& quelleOrt) {
        for (const Musterbindung& b : bindungen) {
            const std::string typ = typen_.von(*b.knoten);
            Traeger t = quelle;
            if (quelleOrt.variable >= 0 && (b.durchVerweis || b.knoten->verweisBindung)) {
                Ort teil = quelleOrt;
                teil.pfad.insert(teil.pfad.end(), b.pfad.begin(), b.pfad.end());
                t = leihen(teil, Typauskunft::istVeraenderlicherVerweis(typ), *b.knoten);
            }
            int v = variable(b.knoten->text, b.knoten->mut && !b.knoten->verweisBindung, typ);
            Ort o;
            o.variable = v;
            zugriff(Zugriffsart::Anlegen, o, *b.knoten);
            binden(v, Typauskunft::kannVerweisTragen(typ) ? t : Traeger{}, *b.knoten, false);
        }
    }

    // ---- statements ---------------------------------------------------------

    // A block's statements in a scope of their own; its value's carriers.
    // The function's body hands its value back before its variables end.
    Traeger blockWert(const Knoten& block, bool rumpf) {
        sichten_.emplace_back();
        Traeger wertTraeger;
        for (size_t i = 0; i < block.kinder.size(); ++i) {
            const Knoten& a = *block.kinder[i];
            bool letzte = i + 1 == block.kinder.size();
            if (a.art == Knotenart::Ausdrucksanweisung && letzte && a.ohneSemikolon && !a.kinder.empty()) {
                wertTraeger = wert(*a.kinder[0]);
            } else {
                anweisung(a);
            }
        }
        if (rumpf) {
            Ereignis& e = ereignis(Ereignis::Art::Rueckgabe, block.kinder.empty() ? block : *block.kinder.back());
            if (!block.kinder.empty() && !block.kinder.back()->kinder.empty()) {
                const Knoten& w = *block.kinder.back()->kinder[0];
                e.zeile = w.zeile;
                e.spalte = w.spalte;
            }
            e.quellen = wertTraeger;
            wertTraeger.clear();
            sichtSchliessen(block);
            return {};
        }
        wertTraeger = halten(wertTraeger, block);
        sichtSchliessen(block);
        return wertTraeger;
    }

    void anweisung(const Knoten& a) {
        switch (a.art) {
        case Knotenart::Let: {
            Traeger t = a.kinder.empty() ? Traeger() : wert(*a.kinder[0]);
            std::string typ = typen_.von(a);
            int v = variable(a.text, a.mut, typ);
            Ort o;
            o.variable = v;
            zugriff(Zugriffsart::Anlegen, o, a);
            binden(v, t, a, false);
            return;
        }
        case Knotenart::Zuweisung: return zuweisung(a);
        case Knotenart::Ausdrucksanweisung:
            if (!a.kinder.empty()) nutzen(wert(*a.kinder[0]), a);
            return;
        case Knotenart::While: {
            const int kopf = schleifenKopf();
            if (!a.kinder.empty()) nutzen(wert(*a.kinder[0]), a);
            const int ausgang = schleifeBetreten(kopf, block_);
            if (a.kinder.size() > 1) nutzen(wert(*a.kinder[1]), a);
            schleifeVerlassen(kopf, ausgang);
            return;
        }
        case Knotenart::Loop: {
            const int kopf = schleifenKopf();
            const int ausgang = schleifeBetreten(kopf, -1);
            if (!a.kinder.empty()) nutzen(wert(*a.kinder[0]), a);
            schleifeVerlassen(kopf, ausgang);
            return;
        }
        case Knotenart::For: return schleifeFor(a);
        case Knotenart::WhileLet: {
            const int kopf = schleifenKopf();
            std::vector<std::vector<Musterbindung>> bindungen;
            Ort quelleOrt;
            Traeger quelle = musterZerlegen({a.kinder[0].get()}, *a.kinder[1], bindungen, quelleOrt);
            const int ausgang = schleifeBetreten(kopf, block_);
            sichten_.emplace_back();
            musterBinden(bindungen[0], quelle, quelleOrt);
            nutzen(wert(*a.kinder[2]), a);
            sichtSchliessen(*a.kinder[2]);
            schleifeVerlassen(kopf, ausgang);
            return;
        }
        case Knotenart::LetMuster: {
            std::vector<std::vector<Musterbindung>> bindungen;
            Ort quelleOrt;
            Traeger quelle = musterZerlegen({a.kinder[0].get()}, *a.kinder[1], bindungen, quelleOrt);
            if (a.kinder.size() > 2) {
                // `else` leaves the function or the loop: it joins nothing.
                int kopf = block_;
                block_ = neuerBlock();
                kante(kopf, block_);
                nutzen(wert(*a.kinder[2]), a);
                block_ = neuerBlock();
                kante(kopf, block_);
            }
            musterBinden(bindungen[0], quelle, quelleOrt);
            return;
        }
        case Knotenart::Break:
        case Knotenart::Continue:
            if (!schleifen_.empty()) {
                const Schleife& s = schleifen_.back();
                sichtenVerlassen(s.sichten, a);
                kante(block_, a.art == Knotenart::Break ? s.ausgang : s.kopf);
            }
            block_ = neuerBlock();
            return;
        case Knotenart::Return: {
            Traeger t = a.kinder.empty() ? Traeger() : wert(*a.kinder[0]);
            Ereignis& e = ereignis(Ereignis::Art::Rueckgabe, a.kinder.empty() ? a : *a.kinder[0]);
            e.quellen = t;
            sichtenVerlassen(1, a);
            kante(block_, ausgang_);
            block_ = neuerBlock();
            return;
        }
        default: nutzen(wert(a), a); return;
        }
    }

    // A loop's head: the block every pass starts in.
    int schleifenKopf() {
        const int kopf = neuerBlock();
        kante(block_, kopf);
        block_ = kopf;
        return kopf;
    }
    // Enters the body of the loop headed by `kopf`; `bedingt`: the block
    // that leaves the loop when its condition or pattern fails (-1 for
    // `loop`). Gives the loop's exit.
    int schleifeBetreten(int kopf, int bedingt) {
        const int ausgang = neuerBlock();
        if (bedingt >= 0) kante(bedingt, ausgang);
        schleifen_.push_back({kopf, ausgang, sichten_.size()});
        const int anfang = neuerBlock();
        kante(block_, anfang);
        block_ = anfang;
        return ausgang;
    }
    // Leaves the body: its end leads back to the head, the run goes on at
    // the exit.
    void schleifeVerlassen(int kopf, int ausgang) {
        kante(block_, kopf);
        schleifen_.pop_back();
        block_ = ausgang;
    }

    void schleifeFor(const Knoten& a) {
        if (a.kinder.size() < 2) return;
        Traeger t = wert(*a.kinder[0]);
        int iterator = versteckte(false);
        binden(iterator, t, a, false);
        const int kopf = schleifenKopf();
        nutzen({iterator}, a);
        const int ausgang = schleifeBetreten(kopf, block_);
        // The loop variable: an element, or a reference to one.
        std::string elementtyp = typen_.von(a);
        sichten_.emplace_back();
        int v = variable(a.text, false, elementtyp);
        Ort o;
        o.variable = v;
        zugriff(Zugriffsart::Anlegen, o, a);
        binden(v, {iterator}, a, false);
        nutzen(wert(*a.kinder[1]), a);
        sichtSchliessen(*a.kinder[1]);
        schleifeVerlassen(kopf, ausgang);
    }

    void zuweisung(const Knoten& a) {
        if (a.kinder.size() < 2) return;
        Traeger t = wert(*a.kinder[1]);
        Ort o;
        Traeger elementLeihen;
        if (!istOrtform(*a.kinder[0]) || !ortBauen(*a.kinder[0], o, &elementLeihen)) {
            nutzen(wert(*a.kinder[0]), a);
            nutzen(t, a);
            return;
        }
        nutzen(elementLeihen, a);
        zugriff(a.op == Operator::Keiner ? Zugriffsart::Schreiben : Zugriffsart::Aendern, o, a);
        if (t.empty()) {
            if (o.pfad.empty() && a.op == Operator::Keiner) binden(o.variable, {}, a, false);
            return;
        }
        binden(o.variable, t, a, !o.pfad.empty());
    }

    struct Schleife {
        int kopf;
        int ausgang;
        size_t sichten;  // scopes open outside the loop
    };

    const Programm& programm_;
    Typauskunft typen_;
    Ablauf a_;
    int block_ = 0;
    int ausgang_ = 0;
    int nummer_ = 0;
    std::vector<std::vector<int>> sichten_;
    std::vector<Schleife> schleifen_;
};

}  // namespace

Ablauf ablaufBauen(const Programm& programm, const Funktion& funktion, const Typen& typen) {
    return Bauer(programm, funktion, typen).bauen();
}

}  // namespace pruefung
