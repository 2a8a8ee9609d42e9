/*
 * Prints JSON values as indented text, one line per entry, going down into nested tables by
 * recursion.
 */
#include "shell/console.h"

#include <sstream>

#include "platform/json.h"

namespace drawpulse {
namespace {

std::string identityOf(const Json& table) {
    std::ostringstream text;
    text << "table: " << static_cast<const void*>(&table);
    return text.str();
}

std::string plainText(const Json& value) {
    const auto text = textOf(value);
    return text ? *text : value.dump();
}

}  // namespace

void Console::print_r(const Json& value) const {
    if (value.is_structured()) {
        print(identityOf(value) + " {");
        printEntries(value, 2);
        print("}");
    } else {
        // A single value has no braces, and a string here goes without the quotes that it gets
        // inside a table.
        print("  " + plainText(value));
    }
    print("");
}

void Console::printEntries(const Json& table, std::size_t indent) const {
    std::size_t position = 0;
    for (const auto& entry : table.items()) {
        // Array entries are numbered from 1, not 0.
        const std::string key = table.is_array() ? std::to_string(++position) : entry.key();
        const Json& value = entry.value();
        const std::string lead = std::string(indent, ' ') + "[" + key + "] => ";
        if (value.is_structured()) {
            print(lead + identityOf(table) + " {");
            // The indent follows the key's length. At indent 2 the key "type" makes a lead of 12
            // characters, so the closing brace stands at column 12, below the word "table", and
            // the nested entries at 14.
            printEntries(value, indent + key.size() + 8);
            print(std::string(indent + key.size() + 6, ' ') + "}");
        } else {
            print(lead + (value.is_string() ? '"' + plainText(value) + '"' : plainText(value)));
        }
    }
}

}  // namespace drawpulse
