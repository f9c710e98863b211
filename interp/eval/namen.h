// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Interned names: equal texts share one stable string, so field and struct
// names compare by pointer.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class Namen {
public:
    const std::string* holen(const std::string& text) {
        auto it = tabelle_.find(text);
        if (it != tabelle_.end()) return it->second.get();
        auto neu = std::make_unique<std::string>(text);
        const std::string* p = neu.get();
        tabelle_.emplace(text, std::move(neu));
        return p;
    }

private:
    std::unordered_map<std::string, std::unique_ptr<std::string>> tabelle_;
};
