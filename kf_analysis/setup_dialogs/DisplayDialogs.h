// The dialogs that change how a KF result is shown or printed, and its
// method view, made part of the program of Record (CTdocHV83TitrData or
// CTdocHC83TitrData): their templates in the program's module and the
// document's commands (decimal, graph, view method, print layout) run
// through them.
#pragma once

namespace orv::kf {

template <class Record>
void RegisterDisplayDialogs();

}  // namespace orv::kf
