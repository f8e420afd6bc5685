#pragma once

class FileChooser;
class Printer;
class Session;
class WindowHost;

// What the main window hands to every screen, dialog and command object it creates: the session, the
// window that hosts them and the two platform services. A window passes its own context on to the windows
// it opens. The references stay valid for the whole run.
struct ScreenContext {
    Session& session;
    WindowHost& host;
    FileChooser& chooser;
    Printer& printer;
};
