// Placeholder so the library has a source until the engine layer lands.
namespace platform { int placeholder() { return 0; } }
