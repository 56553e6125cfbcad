# Empty dependencies file for plain_text_fuzz.
# This may be replaced when dependencies are built.
