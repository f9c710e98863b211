// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference-counted pointer for the evaluator's values, cells and borrow
// records. The interpreter is single-threaded, so the count is a plain
// integer; T provides `refs` and a free function `freigeben(T*)`.
#pragma once

#include <cstdint>
#include <utility>

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) ++p_->refs;
    }
    Ref(const Ref& o) : p_(o.p_) {
        if (p_) ++p_->refs;
    }
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~Ref() { loslassen(p_); }

    Ref& operator=(const Ref& o) {
        T* alt = p_;
        p_ = o.p_;
        if (p_) ++p_->refs;
        loslassen(alt);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            T* alt = p_;
            p_ = o.p_;
            o.p_ = nullptr;
            loslassen(alt);
        }
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        T* alt = p_;
        p_ = nullptr;
        loslassen(alt);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator!=(const Ref& o) const { return p_ != o.p_; }

private:
    static void loslassen(T* p) {
        if (p && --p->refs == 0) freigeben(p);
    }
    T* p_ = nullptr;
};
