// The one source of each game layer's link check (cmake/PetaLayers.cmake):
// the check's shared object holds the layer's own code, linked whole, and
// this file adds nothing to it.
