#pragma once

#include <QCoreApplication>
#include <QLibrary>
#include <tuple>

// The app's own modules, which lie beside the executable and are loaded when they are first
// needed, so that the libraries behind them cost no start.

namespace drawpulse {

/// Loads the module of that name for good and finds its functions by their names: all of them,
/// or none where the module or any of them is missing, after a warning that says why.
template <class... Functions, class... Names>
std::tuple<Functions*...> loadModule(const char* name, Names... names) {
    static_assert(sizeof...(Functions) == sizeof...(Names));
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + name);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const std::tuple<Functions*...> found{reinterpret_cast<Functions*>(library.resolve(names))...};
    if (std::apply([](auto*... each) { return (each && ...); }, found)) return found;
    qWarning("%s", qPrintable(library.errorString()));
    return {};
}

}  // namespace drawpulse
