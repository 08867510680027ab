// A shared library with none of the codec's functions in it.
