// Shared test helpers live beside this file; this unit keeps the helper library non-empty.
namespace kova_test {
int supportLibraryAnchor = 0;
}
