# Rewrites the values of the LV2 scale points that list a parameter's choices in the parameter's
# own units. The framework writes them normalised to 0..1 while it declares the parameter's range
# (and reads the values hosts send) in real units, so a host picking "16'" from a five-item list
# would send 0.25 and get "32'". An item's real value is minimum + normalised x (maximum - minimum).

/^plug:/              { minimum = 0; maximum = 1 }
/lv2:minimum/         { minimum = $2 + 0 }
/lv2:maximum/         { maximum = $2 + 0 }
/^[ \t]*rdf:value /   {
                          real = minimum + ($2 + 0) * (maximum - minimum)
                          rounded = (real >= 0) ? int (real + 0.5) : -int (-real + 0.5)
                          sub (/rdf:value [^ ;]+/, "rdf:value " rounded)
                      }
                      { print }
